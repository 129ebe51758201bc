// Synthetic supplier quotes with a known truth: the same seed always gives the
// same PDF. Each quote varies its language, its layout (letterhead side,
// customer block before or after the seller's, two-column headers, totals in
// the table or under it, a legal footer), its number format and how it shows
// the currency, so a reader is measured on how quotes are laid out rather than
// on a few documents. Text is drawn as real PDF text, run by run, in the order
// a word processor writes it: blocks that stand side by side may be written
// row by row, so their lines interleave in the document text.

import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import fontkit from '@pdf-lib/fontkit';
import { PDFDocument, rgb } from 'pdf-lib';
import { CURRENCY_SIGNS, LANGUAGES } from './quote-languages.mjs';
import { LABEL_FAMILIES, withVocabulary } from './quote-vocabulary.mjs';

/** The language codes, one per language as printed (German and Swiss German apart). */
export const LANGUAGE_CODES = Object.keys(LANGUAGES);

/** Every layout choice a generated quote makes, with its possible values. */
export const LAYOUT_CHOICES = {
  letterhead: ['left', 'right', 'none'],
  header: ['two-column', 'stacked'],
  streamOrder: ['rows', 'columns'],
  customerFirst: [true, false],
  customerLabelled: [true, false],
  sellerLabelled: [true, false],
  meta: ['inline', 'tabbed', 'grid'],
  titleWithNumber: [true, false],
  totals: ['in-table', 'under', 'side-by-side'],
  footer: ['legal', 'none'],
  currencyShown: ['code', 'sign'],
  currencyAfter: [true, false],
  numberFormat: ['dot-comma', 'comma-dot', 'space-comma', 'apostrophe-dot', 'typographic-apostrophe-dot'],
  netPrinted: [true, false],
  vatLines: [true, false],
  sections: [true, false],
  taxNumberBesideNumber: [true, false],
  itemDetails: [true, false],
  pages: [1, 2],
};

const PAGE_SIZE = { width: 595, height: 842 };

const LEFT = 50;
const RIGHT_COLUMN = 330;
const PAGE_RIGHT = 545;
const BODY = 9.5;
const SMALL = 7;
const ROW = 13;

// A small, fast generator of 32-bit random numbers (mulberry32): plenty for
// varying documents and identical on every machine.
function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let value = state;
    value = Math.imul(value ^ (value >>> 15), value | 1);
    value ^= value + Math.imul(value ^ (value >>> 7), value | 61);
    return ((value ^ (value >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    integer: (low, high) => low + Math.floor(next() * (high - low + 1)),
    pick: (values) => values[Math.floor(next() * values.length)],
    chance: (probability) => next() < probability,
    digits: (count) => Array.from({ length: count }, () => Math.floor(next() * 10)).join(''),
    shuffled: (values) => {
      const copy = [...values];
      for (let index = copy.length - 1; index > 0; index -= 1) {
        const other = Math.floor(next() * (index + 1));
        [copy[index], copy[other]] = [copy[other], copy[index]];
      }
      return copy;
    },
  };
}

const GROUPING = {
  'dot-comma': { group: '.', decimal: ',' },
  'comma-dot': { group: ',', decimal: '.' },
  'space-comma': { group: ' ', decimal: ',' },
  'apostrophe-dot': { group: "'", decimal: '.' },
  'typographic-apostrophe-dot': { group: '’', decimal: '.' },
};

/** An amount in cents as the document prints it, e.g. 123456 → "1.234,56". */
export function formatAmount(cents, numberFormat) {
  const { group, decimal } = GROUPING[numberFormat];
  const sign = cents < 0 ? '-' : '';
  const whole = String(Math.floor(Math.abs(cents) / 100)).replace(/\B(?=(\d{3})+(?!\d))/g, group);
  return `${sign}${whole}${decimal}${String(Math.abs(cents) % 100).padStart(2, '0')}`;
}

function formatQuantity(tenths, numberFormat) {
  if (tenths % 10 === 0) return String(tenths / 10);
  return `${Math.floor(tenths / 10)}${GROUPING[numberFormat].decimal}${tenths % 10}`;
}

function formatDate(day, month, year, style) {
  const two = (value) => String(value).padStart(2, '0');
  if (style === 'slash') return `${two(day)}/${two(month)}/${year}`;
  if (style === 'dash') return `${two(day)}-${two(month)}-${year}`;
  if (style === 'en') {
    const months = [
      'January',
      'February',
      'March',
      'April',
      'May',
      'June',
      'July',
      'August',
      'September',
      'October',
      'November',
      'December',
    ];
    return `${day} ${months[month - 1]} ${year}`;
  }
  return `${two(day)}.${two(month)}.${year}`;
}

const NUMBER_PREFIXES = {
  en: ['Q', 'QT', 'QUO'],
  de: ['AN', 'ANG'],
  'de-CH': ['OF', 'OFF'],
  fr: ['DEV', 'D'],
  it: ['PRV', 'P'],
  es: ['PRE', 'P'],
  nl: ['OFF', 'OF'],
  cs: ['NAB', 'CN'],
  sk: ['PON', 'CP'],
  pl: ['OF', 'OH'],
};

function quoteNumber(random, code) {
  const prefix = random.pick(NUMBER_PREFIXES[code]);
  const year = random.pick([2026, 2027]);
  return random.pick([
    () => `${prefix}-${year}-${random.digits(4)}`,
    () => `${year}/${random.integer(100, 999)}`,
    () => `${random.integer(10000, 999999)}`,
    () => `${prefix}${year % 100}${random.digits(4)}`,
  ])();
}

/** The priced lines: distinct goods, each with a quantity, a unit price and their product. */
function pricedLines(random, language, count) {
  const goods = random.shuffled(language.items).slice(0, count);
  // Goods a hundred times dearer than the cheapest are bought in ones and twos.
  const cheapest = Math.min(...language.items.map(([, , lowest]) => lowest));
  return goods.map(([item, unitKind, lowest, highest]) => {
    const tenths =
      unitKind === 'hour'
        ? random.integer(2, 60) * 5
        : unitKind === 'metre'
          ? random.integer(5, 200) * 10
          : highest >= 100 * cheapest
            ? random.integer(1, 5) * 10
            : random.pick([1, 2, 3, 4, 5, 8, 10, 12, 20, 25, 40, 50, 100, 250, 500]) * 10;
    const priceCents = random.chance(0.3)
      ? random.integer(lowest, highest) * 100
      : random.integer(lowest * 100, highest * 100);
    return {
      item,
      tenths,
      unit: language.units[unitKind],
      priceCents,
      amountCents: Math.round((tenths * priceCents) / 10),
    };
  });
}

const DIALLING_CODES = {
  GB: 44,
  IE: 353,
  DE: 49,
  ATU: 43,
  'CHE-': 41,
  FR: 33,
  BE: 32,
  IT: 39,
  ES: 34,
  NL: 31,
  CZ: 420,
  SK: 421,
  PL: 48,
};
const DOMAINS = { GB: 'co.uk', IE: 'ie', ATU: 'at', 'CHE-': 'ch' };

/** The web address a company's name gives, e.g. "Müller Maschinenbau" → "mueller-maschinenbau". */
function domainName(name, country) {
  const base = name
    .toLowerCase()
    .replace(/ä/g, 'ae')
    .replace(/ö/g, 'oe')
    .replace(/ü/g, 'ue')
    .replace(/ł/g, 'l')
    .normalize('NFD')
    .replace(/[^a-z0-9 ]/g, '')
    .trim()
    .replace(/ +/g, '-');
  return `${base}.${DOMAINS[country.vatPrefix] ?? country.vatPrefix.toLowerCase()}`;
}

function companyPair(random, language) {
  const seller = random.integer(0, language.companies.length - 1);
  let customer = random.integer(0, language.companies.length - 2);
  if (customer >= seller) customer += 1;
  return [
    `${language.companies[seller]} ${random.pick(language.legalForms)}`,
    `${language.companies[customer]} ${random.pick(language.legalForms)}`,
    language.companies[seller],
  ];
}

/** Roughly how wide a run is, for placing blocks before the font is at hand. */
const roughWidth = (text, size) => text.length * size * 0.52;

/**
 * The plan of a quote: its truth and every run of text in stream order, with
 * its place (`y` from the top of the page; `align: 'right'` puts `x` at the
 * run's right edge). Pure and synchronous; `generatedQuote` draws it. Its label
 * words come from the development part of the vocabulary, or from the part kept
 * out of development when `labelWords` is 'held-out'.
 */
export function quotePlan(seed, labelWords = 'development') {
  const random = randomSource(seed * 7919 + 17);
  const code = LANGUAGE_CODES[seed % LANGUAGE_CODES.length];
  const language = withVocabulary(LANGUAGES[code], code, labelWords);
  const country = random.pick(language.countries);
  const currency = country.currency;
  const [supplier, customer, supplierStem] = companyPair(random, language);
  const sellerPlace = random.pick(country.places);
  const sellerStreet = random.pick(country.streets);
  const customerPlace = random.pick(country.places);
  const customerStreet = random.pick(country.streets);
  const numberFormat = random.pick(language.numberFormats);
  const dateStyle = random.pick(language.dates);

  const letterhead = random.pick(['left', 'left', 'right', 'none']);
  const layout = {
    letterhead,
    header: random.pick(['two-column', 'stacked']),
    streamOrder: random.pick(['rows', 'columns']),
    customerFirst: random.chance(0.5),
    customerLabelled: letterhead === 'none' || random.chance(0.75),
    sellerLabelled: letterhead !== 'none' && random.chance(code === 'cs' || code === 'sk' || code === 'pl' ? 0.6 : 0.2),
    meta: random.pick(['inline', 'tabbed', 'grid']),
    titleWithNumber: random.chance(0.3),
    totals: random.pick(['in-table', 'under', 'side-by-side']),
    footer: letterhead === 'none' ? 'legal' : random.pick(['legal', 'none']),
    currencyShown: random.pick(['code', 'sign']),
    currencyAfter: random.chance(0.5),
    numberFormat,
    netPrinted: random.chance(0.8),
    vatLines: true,
    sections: false,
    taxNumberBesideNumber: random.chance(0.4),
    itemDetails: random.chance(0.3),
    pages: 1,
  };

  const lineCount = random.pick([1, 1, 2, 3, 3, 4, 5, 6]);
  const lines = pricedLines(random, language, lineCount);
  layout.sections = lines.length >= 3 && random.chance(0.35);
  // A longer quote may leave its totals and terms for a second page.
  layout.pages = lines.length >= 3 && random.chance(0.25) ? 2 : 1;
  // Some quotes state only the net total and say that VAT comes on top.
  layout.vatLines = !layout.netPrinted || random.chance(0.8);
  const number = quoteNumber(random, code);
  const sumCents = lines.reduce((sum, line) => sum + line.amountCents, 0);
  const vatRate = country.vatRate;
  const vatCents = layout.netPrinted
    ? Math.round((sumCents * vatRate) / 100)
    : Math.round((sumCents * vatRate) / (100 + vatRate));
  const netCents = layout.netPrinted ? sumCents : null;
  const grossCents = !layout.vatLines ? null : layout.netPrinted ? sumCents + vatCents : sumCents;

  const amount = (cents) => formatAmount(cents, numberFormat);
  const { sign, before } = CURRENCY_SIGNS[currency];
  const money = (cents) => {
    if (layout.currencyShown === 'code')
      return layout.currencyAfter ? `${amount(cents)} ${currency}` : `${currency} ${amount(cents)}`;
    if (code === 'en') return `${sign}${amount(cents)}`;
    return before ? `${sign} ${amount(cents)}` : `${amount(cents)} ${sign}`;
  };

  const day = random.integer(1, 28);
  const month = random.integer(1, 11);
  const year = 2026;
  const date = formatDate(day, month, year, dateStyle);
  const validUntil = formatDate(day, month + 1, year, dateStyle);
  const sellerTaxNumber = `${country.vatPrefix}${random.digits(9)}`;

  const runs = [];
  const rules = [];
  let page = 0;
  const run = (text, x, y, options = {}) => runs.push({ text, x, y, size: BODY, bold: false, page, ...options });
  const rule = (top) => rules.push({ page, y: top });

  // Blocks: lists of runs relative to the block's top-left corner, one per row.
  const sellerBlock = [
    ...(layout.sellerLabelled ? [{ text: `${random.pick(language.sellerLabels)}:`, bold: true, size: 8 }] : []),
    { text: supplier, bold: true, size: 13 },
    { text: sellerStreet },
    { text: sellerPlace },
    ...(random.chance(0.5) ? [{ text: country.name }] : []),
    ...(random.chance(0.5)
      ? [{ text: `Tel. +${DIALLING_CODES[country.vatPrefix]} ${random.digits(3)} ${random.digits(6)}` }]
      : []),
    ...(random.chance(0.4)
      ? [
          {
            text: random.chance(0.5)
              ? `www.${domainName(supplierStem, country)}`
              : `info@${domainName(supplierStem, country)}`,
          },
        ]
      : []),
  ];
  const returnLine = `${supplier} · ${sellerStreet} · ${sellerPlace}`;
  const customerBlock = [
    layout.customerLabelled
      ? { text: `${random.pick(language.customerLabels)}:`, bold: true, size: 8 }
      : { text: returnLine, size: 6.5 },
    { text: customer },
    { text: customerStreet },
    { text: customerPlace },
    ...(random.chance(0.4) ? [{ text: country.name }] : []),
  ];

  const pairs = [];
  if (!layout.titleWithNumber) pairs.push([random.pick(language.numberLabels), number]);
  if (layout.taxNumberBesideNumber) pairs.push([random.pick(language.vatIdLabels), sellerTaxNumber]);
  pairs.push([random.pick(language.dateLabels), date]);
  if (random.chance(0.5)) pairs.push([random.pick(language.customerNumberLabels), `${random.integer(10000, 99999)}`]);
  if (random.chance(0.35)) pairs.push([random.pick(language.referenceLabels), `RFQ-${random.digits(4)}`]);
  if (random.chance(0.35)) pairs.push([random.pick(language.contactLabels), random.pick(language.contacts)]);
  const validityInMeta = random.chance(0.5);
  if (validityInMeta) pairs.push([random.pick(language.validityLabels), validUntil]);
  if (layout.currencyShown === 'code' && random.chance(0.4))
    pairs.push([random.pick(language.currencyLabels), currency]);

  const joined = (label, value) => (/[.#°ºr]$/.test(label) ? `${label} ${value}` : `${label}: ${value}`);
  const metaRows = (width) => {
    if (layout.meta === 'inline') return pairs.map(([label, value]) => [{ text: joined(label, value) }]);
    if (layout.meta === 'tabbed') return pairs.map(([label, value]) => [{ text: label }, { text: value, dx: 100 }]);
    const perRow = Math.max(2, Math.floor(width / 110));
    const rows = [];
    for (let start = 0; start < pairs.length; start += perRow) {
      const group = pairs.slice(start, start + perRow);
      rows.push(group.map(([label], index) => ({ text: label, dx: index * 110, bold: true, size: 7.5 })));
      rows.push(group.map(([, value], index) => ({ text: value, dx: index * 110 })));
    }
    return rows;
  };
  const asRows = (block) => block.map((entry) => [entry]);

  // Two groups of rows side by side, written row by row (interleaved) or one group after the other.
  const sideBySide = (first, second, top) => {
    const place = (rows, row, left) =>
      rows[row]?.forEach((entry) =>
        run(entry.text, left.x + (entry.dx ?? 0), top + row * ROW, { bold: entry.bold, size: entry.size ?? BODY }),
      );
    if (layout.streamOrder === 'rows') {
      for (let row = 0; row < Math.max(first.rows.length, second.rows.length); row += 1) {
        place(first.rows, row, first);
        place(second.rows, row, second);
      }
    } else {
      first.rows.forEach((_, row) => place(first.rows, row, first));
      second.rows.forEach((_, row) => place(second.rows, row, second));
    }
    return top + Math.max(first.rows.length, second.rows.length) * ROW;
  };

  const sellerX = letterhead === 'right' ? RIGHT_COLUMN : LEFT;
  const otherX = letterhead === 'right' ? LEFT : RIGHT_COLUMN;
  const title = random.pick(language.titles);
  const titleText = layout.titleWithNumber ? `${title} ${number}` : title;
  let y = 60;
  const drawTitle = () => {
    run(titleText, LEFT, y + 8, { bold: true, size: 16 });
    y += 30;
  };
  if (letterhead === 'none') {
    y = sideBySide(
      { rows: asRows(customerBlock), x: LEFT },
      { rows: metaRows(PAGE_RIGHT - RIGHT_COLUMN), x: RIGHT_COLUMN },
      y,
    );
    y += 16;
    drawTitle();
  } else if (layout.header === 'two-column') {
    const seller = { rows: asRows(sellerBlock), x: sellerX };
    const buyer = { rows: asRows(customerBlock), x: otherX };
    y = layout.customerFirst ? sideBySide(buyer, seller, y) : sideBySide(seller, buyer, y);
    y += 16;
    drawTitle();
    metaRows(PAGE_RIGHT - LEFT).forEach((row) => {
      row.forEach((entry) =>
        run(entry.text, LEFT + (entry.dx ?? 0), y, { bold: entry.bold, size: entry.size ?? BODY }),
      );
      y += ROW;
    });
  } else {
    const letterheadTop = y;
    const drawLetterhead = () =>
      sellerBlock.forEach((entry, row) =>
        run(entry.text, sellerX, letterheadTop + row * ROW, { bold: entry.bold, size: entry.size ?? BODY }),
      );
    const belowTop = letterheadTop + sellerBlock.length * ROW + 20;
    if (!layout.customerFirst) drawLetterhead();
    y = sideBySide(
      { rows: asRows(customerBlock), x: LEFT },
      { rows: metaRows(PAGE_RIGHT - RIGHT_COLUMN), x: RIGHT_COLUMN },
      belowTop,
    );
    if (layout.customerFirst) drawLetterhead();
    y += 16;
    drawTitle();
  }
  y += 10;

  // The legal footer, on every page: who the seller is, where it is registered, its tax number and bank.
  const legal =
    layout.footer === 'legal'
      ? language.legal(
          supplier,
          sellerPlace,
          random.digits(6),
          sellerTaxNumber,
          `${country.vatPrefix.slice(0, 2)}${random.digits(2)} ${random.digits(4)} ${random.digits(4)} ${random.digits(4)}`,
          money(random.pick([2500000, 5000000, 10000000, 20000000])),
          country.name,
        )
      : [];
  const pageNumbers = layout.pages > 1 || random.chance(0.4);
  const drawFooter = () => {
    const columnWidth = (PAGE_RIGHT - LEFT) / 3;
    const fitsColumns = legal.every((line) => roughWidth(line, 6.5) < columnWidth - 8);
    const footerTop = PAGE_SIZE.height - 30 - 3 * 9;
    if (legal.length && fitsColumns) {
      const columnsOfLines = [legal.slice(0, 2), legal.slice(2, 4), legal.slice(4)].filter((part) => part.length);
      const place = (column, row) =>
        run(columnsOfLines[column][row], LEFT + column * columnWidth, footerTop + row * 9, { size: 6.5 });
      if (layout.streamOrder === 'rows') {
        for (let row = 0; row < 2; row += 1)
          columnsOfLines.forEach((lines, column) => row < lines.length && place(column, row));
      } else columnsOfLines.forEach((lines, column) => lines.forEach((_, row) => place(column, row)));
    } else {
      const top = PAGE_SIZE.height - 30 - legal.length * 9;
      legal.forEach((line, row) => run(line, LEFT, top + row * 9, { size: 6.5 }));
    }
    if (pageNumbers)
      run(language.pageLabel(page + 1, layout.pages), PAGE_RIGHT, PAGE_SIZE.height - 18, { size: 7, align: 'right' });
  };

  // The line-item table.
  const header = layout.netPrinted ? language.header : { ...language.header, ...language.grossHeader };
  const amountHeader =
    layout.currencyShown === 'code' && random.chance(0.5) ? `${header.amount} (${currency})` : header.amount;
  const columns = { position: LEFT, item: 75, quantity: 330, unit: 338, price: 455, amount: PAGE_RIGHT };
  const tableRow = (cells, options = {}) => {
    if (cells.position) run(cells.position, columns.position, y, options);
    if (cells.item) run(cells.item, columns.item, y, options);
    if (cells.quantity) run(cells.quantity, columns.quantity, y, { ...options, align: 'right' });
    if (cells.unit) run(cells.unit, columns.unit, y, options);
    if (cells.price) run(cells.price, columns.price, y, { ...options, align: 'right' });
    if (cells.amount) run(cells.amount, columns.amount, y, { ...options, align: 'right' });
    y += ROW + 2;
  };
  const tableHeader = () => {
    tableRow(
      {
        position: header.position,
        item: header.item,
        quantity: header.quantity,
        unit: header.unit,
        price: header.price,
        amount: amountHeader,
      },
      { bold: true, size: 8.5 },
    );
    rule(y - ROW + 1);
  };
  tableHeader();
  const sectionCount = layout.sections ? 2 : 1;
  const sectionNames = random.shuffled(language.sections);
  const sections = [];
  const perSection = Math.ceil(lines.length / sectionCount);
  const signInCells = layout.currencyShown === 'sign' && random.chance(0.3);
  const cell = (cents) => (signInCells ? money(cents) : amount(cents));
  lines.forEach((line, index) => {
    if (layout.sections && index % perSection === 0) {
      const name = sectionNames[sections.length];
      sections.push({ title: name, subtotalCents: 0 });
      tableRow({ item: name }, { bold: true });
    }
    if (layout.sections) sections[sections.length - 1].subtotalCents += line.amountCents;
    tableRow({
      position: String(index + 1),
      item: line.item,
      quantity: formatQuantity(line.tenths, numberFormat),
      unit: line.unit,
      price: cell(line.priceCents),
      amount: cell(line.amountCents),
    });
    if (layout.itemDetails) tableRow({ item: `${language.articleLabel} ${random.digits(6)}` }, { size: 7.5 });
    const sectionEnds = index === lines.length - 1 || (index + 1) % perSection === 0;
    if (layout.sections && sectionEnds) {
      const section = sections[sections.length - 1];
      tableRow({ item: `${language.subtotal} ${section.title}`, amount: cell(section.subtotalCents) }, { bold: true });
    }
  });

  // The totals: net, VAT and gross, or only the gross total with the VAT it includes.
  const totals = !layout.vatLines
    ? [[random.pick(language.netTotals), money(netCents)]]
    : layout.netPrinted
      ? [
          [random.pick(language.netTotals), money(netCents)],
          [language.vat(String(vatRate).replace('.', GROUPING[numberFormat].decimal)), money(vatCents)],
          [random.pick(language.grossTotals), money(grossCents)],
        ]
      : [
          [random.pick(language.grossOnlyTotals), money(grossCents)],
          [language.includedVat(String(vatRate).replace('.', GROUPING[numberFormat].decimal)), money(vatCents)],
        ];
  const boldTotal = (index) => index === (layout.netPrinted && layout.vatLines ? 2 : 0);
  if (layout.pages > 1) {
    drawFooter();
    page += 1;
    y = 60;
    run(`${title} ${number}`, LEFT, y, { bold: true });
    y += 30;
    if (layout.totals === 'in-table') tableHeader();
  }
  if (layout.totals === 'in-table') {
    rule(y - ROW + 1);
    totals.forEach(([label, value], index) => tableRow({ item: label, amount: value }, { bold: boldTotal(index) }));
  } else if (layout.totals === 'under') {
    rule(y - ROW + 1);
    y += 12;
    totals.forEach(([label, value], index) => {
      run(label, 340, y, { bold: boldTotal(index) });
      run(value, PAGE_RIGHT, y, { bold: boldTotal(index), align: 'right' });
      y += ROW + 2;
    });
  } else {
    rule(y - ROW + 1);
    y += 12;
    const step = (PAGE_RIGHT - LEFT) / totals.length;
    totals.forEach(([label, value], index) => {
      run(label, LEFT + index * step, y, { bold: boldTotal(index), size: 8.5 });
      run(value, LEFT + index * step, y + ROW, { bold: boldTotal(index) });
    });
    y += 2 * ROW + 4;
  }

  // Terms: validity (when not in the header), payment and lead time, then a closing sentence.
  y += 18;
  const terms = [];
  if (!validityInMeta) terms.push([random.pick(language.validityLabels), validUntil]);
  terms.push([random.pick(language.paymentLabels), random.pick(language.paymentTerms)]);
  terms.push([random.pick(language.leadTimeLabels), random.pick(language.leadTimes)]);
  for (const [label, value] of random.shuffled(terms)) {
    if (layout.meta === 'tabbed') {
      run(`${label}:`, LEFT, y);
      run(value, LEFT + 140, y);
    } else run(`${label}: ${value}`, LEFT, y);
    y += ROW;
  }
  if (!layout.vatLines) {
    run(language.pricesExcludeVat, LEFT, y);
    y += ROW;
  }
  y += 8;
  run(random.pick(language.closing), LEFT, y);
  drawFooter();

  const truth = {
    seed,
    language: code,
    supplier,
    customer,
    number,
    currency,
    net_total: netCents === null ? null : netCents / 100,
    gross_total: grossCents === null ? null : grossCents / 100,
    net_total_printed: layout.netPrinted,
    vat_rate: vatRate,
    vat_amount: layout.vatLines ? vatCents / 100 : null,
    lines: lines.map((line) => ({
      item: line.item,
      quantity: line.tenths / 10,
      unit: line.unit,
      unit_price: line.priceCents / 100,
      amount: line.amountCents / 100,
    })),
    sections: sections.map((section) => ({ title: section.title, subtotal: section.subtotalCents / 100 })),
    printed: {
      number,
      net_total: netCents === null ? null : money(netCents),
      gross_total: grossCents === null ? null : money(grossCents),
    },
    layout,
  };
  return { name: `generated-${String(seed).padStart(4, '0')}-${code}.pdf`, truth, runs, rules };
}

const repositoryRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
let fonts;
function fontFiles() {
  const folder = join(repositoryRoot, 'node_modules/@tamagui/font-dm-sans/fonts/static');
  fonts ??= {
    regular: readFileSync(join(folder, 'DMSans-Regular.ttf')),
    bold: readFileSync(join(folder, 'DMSans-Bold.ttf')),
  };
  return fonts;
}

// Latin text needs one glyph per letter and no shaping; fontkit's full layout
// of every run made drawing a page take most of a second.
function withoutShaping(pdfFont) {
  const font = pdfFont.embedder.font;
  font.layout = (text) => ({ glyphs: Array.from(text, (letter) => font.glyphForCodePoint(letter.codePointAt(0))) });
  return pdfFont;
}

/** The PDF bytes of a plan, one A4 page in DM Sans, which carries every letter of the nine languages. */
async function drawQuotePlan(plan) {
  const document = await PDFDocument.create();
  document.registerFontkit(fontkit);
  document.setProducer('Tendrix quote generator');
  document.setCreationDate(new Date(Date.UTC(2026, 0, 1)));
  document.setModificationDate(new Date(Date.UTC(2026, 0, 1)));
  const files = fontFiles();
  const regular = withoutShaping(await document.embedFont(files.regular, { subset: true }));
  const bold = withoutShaping(await document.embedFont(files.bold, { subset: true }));
  const pages = Array.from({ length: plan.truth.layout.pages }, () =>
    document.addPage([PAGE_SIZE.width, PAGE_SIZE.height]),
  );
  for (const rule of plan.rules) {
    pages[rule.page].drawLine({
      start: { x: LEFT, y: PAGE_SIZE.height - rule.y - 3 },
      end: { x: PAGE_RIGHT, y: PAGE_SIZE.height - rule.y - 3 },
      thickness: 0.5,
      color: rgb(0.4, 0.4, 0.4),
    });
  }
  for (const item of plan.runs) {
    const font = item.bold ? bold : regular;
    const x = item.align === 'right' ? item.x - font.widthOfTextAtSize(item.text, item.size) : item.x;
    pages[item.page].drawText(item.text, { x, y: PAGE_SIZE.height - item.y, size: item.size, font });
  }
  return document.save();
}

/** A language's label words of one part of the vocabulary, family by family. */
export function labelWords(code, part = 'development') {
  const language = withVocabulary(LANGUAGES[code], code, part);
  return Object.fromEntries(LABEL_FAMILIES.map((family) => [family, language[family]]));
}

/** One generated quote: its file name, PDF bytes and truth. The same seed gives the same quote. */
export async function generatedQuote(seed, labelWords = 'development') {
  const plan = quotePlan(seed, labelWords);
  return { name: plan.name, bytes: await drawQuotePlan(plan), truth: plan.truth };
}

/** `count` generated quotes from `firstSeed` on, made one after another. */
export async function* generatedQuotes(count, firstSeed = 1, labelWords = 'development') {
  for (let seed = firstSeed; seed < firstSeed + count; seed += 1) yield generatedQuote(seed, labelWords);
}

/** A file the reader takes, with the bytes given. */
export function pdfFile(bytes, name) {
  return { name, size: bytes.byteLength, arrayBuffer: async () => bytes.slice().buffer };
}
