// The style checks that run inside the page: every visible control has a name for
// assistive technology and no look-alike in its region, text keeps 4.5 : 1 contrast
// with what lies beneath it, Tab reaches every control with a visible focus ring, and
// what still moves or fades. Each check is a script for executeScript, so a test can
// also run it on markup of its own.

import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Key } from 'selenium-webdriver';

/**
 * A configuration folder (for XDG_CONFIG_HOME) holding GTK's own settings file: the
 * desktop's "animations off" is what reduced motion means to the web view.
 */
export function desktopSettings(reducedMotion) {
  const folder = mkdtempSync(join(tmpdir(), 'tendrix-style-config-'));
  mkdirSync(join(folder, 'gtk-3.0'));
  writeFileSync(
    join(folder, 'gtk-3.0', 'settings.ini'),
    `[Settings]\ngtk-enable-animations=${reducedMotion ? 'false' : 'true'}\n`,
  );
  return folder;
}

// Whether a control is on screen for a user: a closed section's content keeps its boxes
// but is not rendered (content-visibility), and hidden or inert parts are out of reach.
const SHOWN_CONTROL = `
  const shown = (element) =>
    element.checkVisibility({ visibilityProperty: true }) &&
    !element.closest('details:not([open]) > :not(summary), [aria-hidden="true"], [inert]');
`;

// The visible controls (buttons, fields, choices, links, disclosure summaries) and the name
// assistive technology would announce for each. Hidden ones (collapsed rail, closed
// sections) are out of reach and out of the list.
const CONTROL_NAMES = `
  const controls = document.querySelectorAll(
    'button, input:not([type=hidden]), select, textarea, a[href], summary, [role=button], [role=link], [role=checkbox], [role=option], [role=combobox], [role=textbox], [role=switch], [role=tab]');
${SHOWN_CONTROL}  const text = (element) => {
    const copy = element.cloneNode(true);
    copy.querySelectorAll('input, select, textarea, [aria-hidden="true"]').forEach((inner) => inner.remove());
    return copy.textContent.replace(/\\s+/g, ' ').trim();
  };
  const nameOf = (element) => {
    const labelledBy = element.getAttribute('aria-labelledby');
    if (labelledBy) {
      const named = labelledBy.split(/\\s+/).map((id) => document.getElementById(id)).filter(Boolean).map(text).join(' ').trim();
      if (named) return named;
    }
    const label = (element.getAttribute('aria-label') ?? '').trim();
    if (label) return label;
    if (element.labels?.length) {
      const labelled = [...element.labels].map(text).join(' ').trim();
      if (labelled) return labelled;
    }
    if (element.matches('button, a, summary, [role=button], [role=link], [role=option], [role=tab], [role=checkbox], [role=switch]')) {
      const own = text(element);
      if (own) return own;
      const alt = [...element.querySelectorAll('img[alt]')].map((image) => image.alt).join(' ').trim();
      if (alt) return alt;
    }
    if (element.matches('input[type=button], input[type=submit], input[type=reset]') && element.value) return element.value;
    return (element.getAttribute('title') ?? '').trim();
  };
  const named = [...controls].filter(shown).map((element) => ({ element, name: nameOf(element) }));`;

const UNNAMED_CONTROLS = `${CONTROL_NAMES}
  return named.filter(({ name }) => !name).map(({ element }) => element.outerHTML.replace(/\\s+/g, ' ').slice(0, 160));`;

// Controls of one region (title bar, header, navigation, page, footer, an open list) that
// a screen reader would announce alike: the same kind of control with the same name. The
// same name in two regions is the same action offered twice, as the dashboard's History
// beside the navigation's; a search field and its button share a name but not a kind.
export const LOOK_ALIKE_CONTROLS = `${CONTROL_NAMES}
  const region = (element) =>
    element.closest('[role=listbox], nav, main, footer, aside, header:not(main header, article header, section header)');
  const kind = (element) => element.getAttribute('role') ?? (element.localName === 'input' ? 'input ' + element.type : element.localName);
  const seen = new Map();
  const repeated = new Set();
  for (const { element, name } of named) {
    if (!name) continue;
    const announced = kind(element) + ' "' + name + '"';
    const others = seen.get(announced) ?? [];
    if (others.some((other) => region(other) === region(element))) repeated.add(announced);
    seen.set(announced, [...others, element]);
  }
  return [...repeated];`;

// Visible text whose contrast with what lies beneath it stays under 4.5 : 1: every text
// node and every field's value or placeholder, its colour (with the opacity of everything
// around it) laid over every background it may sit on. A gradient counts with each of its
// colours, so the worst part of a glow decides. Disabled controls and their labels are
// exempt, as they do nothing.
export const LOW_CONTRAST_TEXT = `
  const WINDOW = { r: 0x14, g: 0x16, b: 0x1b, a: 1 };
  const colour = (text) => {
    const match = /rgba?\\(([^)]+)\\)/.exec(text);
    if (!match) return null;
    const [r, g, b, a = '1'] = match[1].split(/[\\s,\\/]+/).filter(Boolean);
    return { r: Number(r), g: Number(g), b: Number(b), a: a.endsWith('%') ? parseFloat(a) / 100 : Number(a) };
  };
  const colours = (text) => (text.match(/rgba?\\([^)]+\\)/g) ?? []).map(colour);
  const over = (top, below) => ({
    r: top.r * top.a + below.r * (1 - top.a),
    g: top.g * top.a + below.g * (1 - top.a),
    b: top.b * top.a + below.b * (1 - top.a),
    a: 1,
  });
  const channel = (value) => {
    const c = value / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  const luminance = (c) => 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  const ratio = (one, two) => {
    const [light, dark] = [luminance(one), luminance(two)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
  };
  const hex = (c) => '#' + [c.r, c.g, c.b].map((v) => Math.round(v).toString(16).padStart(2, '0')).join('');
  const shown = (element) =>
    element.checkVisibility({ visibilityProperty: true, opacityProperty: true }) &&
    !element.closest('details:not([open]) > :not(summary), [inert]');
  const hiddenByClip = (element) => {
    const box = element.getBoundingClientRect();
    return box.width <= 1 || box.height <= 1;
  };

  // Every background the element may show, from the window up to the element itself.
  const backgrounds = (element) => {
    const chain = [];
    for (let at = element; at; at = at.parentElement) chain.unshift(at);
    let found = [WINDOW];
    for (const at of chain) {
      const style = getComputedStyle(at);
      const glows = style.backgroundImage === 'none' ? [] : colours(style.backgroundImage).filter(Boolean);
      if (glows.length) found = found.flatMap((below) => [below, ...glows.map((glow) => over(glow, below))]);
      const fill = colour(style.backgroundColor);
      if (fill && fill.a > 0) found = found.map((below) => over(fill, below));
      found = [...new Map(found.map((c) => [hex(c), c])).values()];
    }
    return found;
  };
  const opacity = (element) => {
    let product = 1;
    for (let at = element; at; at = at.parentElement) product *= Number(getComputedStyle(at).opacity);
    return product;
  };

  const faults = [];
  const check = (element, text, textColour) => {
    if (!text || !shown(element) || hiddenByClip(element)) return;
    if (element.closest(':disabled, [aria-disabled="true"], label:has(:disabled)')) return;
    const ink = colour(textColour);
    if (!ink) return faults.push('unread colour ' + textColour + ': ' + text);
    ink.a *= opacity(element);
    let worst = Infinity;
    let beneath = null;
    for (const below of backgrounds(element)) {
      const value = ratio(over(ink, below), below);
      if (value < worst) [worst, beneath] = [value, below];
    }
    if (worst < 4.5) faults.push(worst.toFixed(2) + ' : 1 ' + hex(over(ink, beneath)) + ' on ' + hex(beneath) + ' "' + text.slice(0, 60) + '"');
  };

  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent.replace(/\\s+/g, ' ').trim();
    const element = node.parentElement;
    if (!text || !element || element.closest('script, style, option, select, textarea')) continue;
    check(element, text, getComputedStyle(element).color);
  }
  for (const field of document.querySelectorAll('input:not([type=hidden]):not([type=checkbox]):not([type=radio]):not([type=file]), textarea, select')) {
    if (field.value) check(field, field.value, getComputedStyle(field).color);
    else if (field.placeholder) check(field, field.placeholder, getComputedStyle(field, '::placeholder').color);
  }
  return [...new Set(faults)];`;

// Walks the page with Tab: what receives the focus, and whether a focus ring shows.
const FOCUSED = `
  const element = document.activeElement;
  if (!element || element === document.body) return null;
  const style = getComputedStyle(element);
  const ring = style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0;
  return { key: element.dataset.styleWalk ??= String(Math.random()), ring, html: element.outerHTML.replace(/\\s+/g, ' ').slice(0, 160) };`;

// Visible, enabled controls that a keyboard user should reach.
// (A control taken out of the Tab order on purpose, tabindex -1, is reached through another:
// the file dialog's hidden field through "Browse files".)
const REACHABLE = `
  const controls = document.querySelectorAll(
    ':is(button:not(:disabled), input:not([type=hidden]):not(:disabled), select:not(:disabled), textarea:not(:disabled), a[href], summary):not([tabindex="-1"])');
${SHOWN_CONTROL}  return [...controls].filter(shown).map((element) => ({ key: element.dataset.styleWalk ?? null, html: element.outerHTML.replace(/\\s+/g, ' ').slice(0, 160) }));`;

async function unnamedControls(driver) {
  return driver.executeScript(UNNAMED_CONTROLS);
}

/** Tabs through the page until the focus comes round; returns what was missed and what showed no ring. */
async function keyboardWalk(driver) {
  await driver.executeScript('document.activeElement?.blur(); window.getSelection()?.removeAllRanges();');
  const seen = new Map();
  for (let step = 0; step < 160; step += 1) {
    await driver.actions().sendKeys(Key.TAB).perform();
    const focused = await driver.executeScript(FOCUSED);
    if (!focused) continue;
    if (seen.has(focused.key)) break;
    seen.set(focused.key, focused);
  }
  const controls = await driver.executeScript(REACHABLE);
  const missed = controls.filter((control) => !control.key || !seen.has(control.key)).map((control) => control.html);
  const withoutRing = [...seen.values()].filter((entry) => !entry.ring).map((entry) => entry.html);
  await driver.executeScript('document.activeElement?.blur()');
  return { reached: seen.size, missed, withoutRing };
}

// Animations and transitions that would move or fade something; the greeting's own short
// fade is the one allowed under reduced motion.
export const MOVING = `
  const seconds = (text) => Math.max(...text.split(',').map((part) => parseFloat(part) || 0));
  const found = [];
  for (const element of document.querySelectorAll('*')) {
    const style = getComputedStyle(element);
    const animation = seconds(style.animationDuration) + seconds(style.animationDelay);
    if (style.animationName !== 'none' && animation > 0) {
      const greeting = element.matches('.dashboard-greeting, .dashboard-name, .dashboard-options') && style.animationName === 'fade-in' && seconds(style.animationDuration) <= 0.12;
      if (!greeting) found.push(element.className + ': animation ' + style.animationName + ' ' + style.animationDuration);
    }
    if (seconds(style.transitionDuration) + seconds(style.transitionDelay) > 0) found.push(element.className + ': transition ' + style.transitionProperty + ' ' + style.transitionDuration);
  }
  return found;`;

export async function checkScreen(driver, screen, { walk = true } = {}) {
  const unnamed = await unnamedControls(driver);
  assert.deepEqual(unnamed, [], `${screen}: controls without an accessible name`);
  assert.deepEqual(
    await driver.executeScript(LOOK_ALIKE_CONTROLS),
    [],
    `${screen}: controls of one region with the same name`,
  );
  assert.deepEqual(await driver.executeScript(LOW_CONTRAST_TEXT), [], `${screen}: text under 4.5 : 1`);
  if (!walk) return;
  const { reached, missed, withoutRing } = await keyboardWalk(driver);
  assert.ok(reached > 0, `${screen}: Tab reaches nothing`);
  assert.deepEqual(missed, [], `${screen}: controls that Tab never reaches`);
  assert.deepEqual(withoutRing, [], `${screen}: controls that show no focus ring`);
}

/** The computed values of CSS properties of an element, by property name. */
export const computed = (driver, element, properties) =>
  driver.executeScript(
    'const style = getComputedStyle(arguments[0]); return Object.fromEntries(arguments[1].map((name) => [name, style.getPropertyValue(name)]));',
    element,
    properties,
  );
