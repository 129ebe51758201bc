import { describe, expect, it } from 'vitest';
import { translator } from '../../catalogue';
import { message_key_of, reason_text } from './error-text';

describe('reason_text', () => {
  const german = translator('de');
  const english = translator('en');

  it.each<[string, unknown, string]>([
    [
      'a flag about a field',
      'review.notGrounded:payment_terms',
      'Zahlungsbedingungen: Der gelesene Wert kommt im Dokument nicht vor und wurde verworfen.',
    ],
    [
      'the same flag as saved by earlier versions',
      'payment_terms: not grounded in source; discarded',
      'Zahlungsbedingungen: Der gelesene Wert kommt im Dokument nicht vor und wurde verworfen.',
    ],
    [
      'a flag about the quote',
      'review.shippingUnspecified',
      'Die Versandkosten sind nicht als Zahl angegeben; es wird kein Gesamtbetrag inklusive Lieferung angenommen.',
    ],
    [
      'its earlier sentence',
      'Shipping is not specified numerically; no landed total is assumed.',
      'Die Versandkosten sind nicht als Zahl angegeben; es wird kein Gesamtbetrag inklusive Lieferung angenommen.',
    ],
    [
      'an earlier total sentence',
      'Quoted total differs from quantity × unit price + shipping.',
      german('intake.totalDiffers'),
    ],
    ['several line items', 'review.multipleItems', german('risk.multipleItems')],
    ['a flag about an unknown field', 'review.notGrounded:colour', 'review.notGrounded:colour'],
    ['a core error key', 'error.storage', german('error.storage')],
    ['the text-length refusal', 'error.textLength', 'Der PDF-Text muss 20–24.000 Zeichen enthalten.'],
    [
      'the text-length refusal as older quotes saved it',
      'PDF text must contain 20–24,000 characters.',
      'Der PDF-Text muss 20–24.000 Zeichen enthalten.',
    ],
    ['an interface error', new Error('intake.noVerifiableFields'), german('intake.noVerifiableFields')],
    // Saved quotes hold a failure of the model step in the words of earlier versions.
    [
      'an interface error as older quotes saved it',
      'Error: Quote processing returned an invalid result.',
      'Die Angebotsverarbeitung lieferte ein ungültiges Ergebnis.',
    ],
    [
      'a reading failure as older imports kept it',
      'No readable text found. Use a PDF with selectable text.',
      'Kein lesbarer Text gefunden. Verwenden Sie ein PDF mit markierbarem Text.',
    ],
    ['a sentence no version wrote', 'Error: boom', 'Error: boom'],
    ['a failure without any text', { status: 500 }, german('error.unexpected')],
    ['a flag this version does not know', 'review.somethingNew', 'review.somethingNew'],
  ])('%s', (_case, reason, text) => {
    expect(reason_text(reason, german)).toBe(text);
  });

  it('names every field of the flags in the language', () => {
    for (const field of [
      'supplier',
      'quote_number',
      'currency',
      'item',
      'quantity',
      'unit_price',
      'total_price',
      'shipping',
      'other_costs',
      'minimum_order_quantity',
      'lead_time',
      'payment_terms',
      'validity',
    ]) {
      const text = reason_text(`review.notNumeric:${field}`, english);
      expect(text).toMatch(/^[A-Z][^:{}]*: not a clear numeric value\. Review the source\.$/);
      expect(text).not.toContain(field);
    }
  });

  it('keeps the key of a failure so that it can be shown again in another language', () => {
    expect([
      message_key_of('error.loginRequired'),
      message_key_of(new Error('error.input')),
      message_key_of(undefined),
    ]).toEqual(['error.loginRequired', 'error.input', 'error.unexpected']);
  });

  it.each([
    ['a script error', new TypeError('notes.warnings is not iterable'), 'error.unexpected'],
    ['a library message', new Error('Bad XRef entry'), 'error.unexpected'],
    ['an earlier sentence', new Error('Error: PDF is larger than 15 MB.'), 'intake.fileTooLarge'],
    ['a key with parts', 'update.signature_invalid', 'update.signature_invalid'],
  ])('never passes on %s as a message key', (_case, failure, key) => {
    expect(message_key_of(failure)).toBe(key);
  });
});
