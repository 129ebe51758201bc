// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { complete_quote, make_options } from '../../analysis/quote_fixture';
import {
  with_correction,
  without_correction,
  type ComparisonDocument,
  type CorrectableField,
  type CorrectionValue,
} from '../../analysis';
import { LanguageProvider } from '../language/language';
import { CorrectableValue } from './correctable-value';

const changes = vi.fn<(document: ComparisonDocument) => void>();

function start(validity: string | null = null): ComparisonDocument {
  const read = complete_quote({
    supplier: 'Gamma Ltd',
    currency: null,
    total_price: null,
    validity,
    source: 'Gamma Ltd\nUnit price: € 1.80 / pcs\nTotal: € 950.00',
  });
  return { id: 'c-1', title: 'Oak', quotes: [read], options: make_options() };
}

// The cell as the detailed table shows it, keeping the document as the page would.
function Cell({ field, label, validity }: { field: CorrectableField; label: string; validity?: string }) {
  const [document, set_document] = useState(() => start(validity));
  const correct = (index: number, name: CorrectableField, value: CorrectionValue | null) => {
    const next =
      value === null ? without_correction(document, index, name) : with_correction(document, index, name, value);
    changes(next);
    set_document(next);
  };
  const shown = (document.options.corrections?.['0']?.[field] ?? document.quotes[0][field]) as string | number | null;
  return (
    <CorrectableValue
      document={document}
      index={0}
      field={field}
      label={label}
      offer="Gamma Ltd"
      text={shown === null ? 'Not specified' : String(shown)}
      readText="Not specified"
      onCorrect={correct}
    />
  );
}

function render_cell(field: CorrectableField, label: string, validity?: string) {
  return render(
    <LanguageProvider initial="en">
      <Cell field={field} label={label} validity={validity} />
    </LanguageProvider>,
  );
}

beforeEach(() => {
  changes.mockReset();
  Element.prototype.scrollIntoView = vi.fn();
});
afterEach(cleanup);

describe('a value the purchaser enters', () => {
  it.each<[string, string, string, unknown]>([
    ['Enter applies', '1.250,00{Enter}', 'Quoted total · Gamma Ltd', { '0': { total_price: 1250 } }],
    ['leaving the field applies', '1,250.00', 'Quoted total · Gamma Ltd', { '0': { total_price: 1250 } }],
  ])('%s', async (_case, typed, name, corrections) => {
    const user = userEvent.setup();
    render_cell('total_price', 'Quoted total');
    await user.click(screen.getByRole('button', { name }));
    const field = screen.getByRole('textbox', { name });
    expect(document.activeElement).toBe(field);
    await user.keyboard(typed);
    // Leaving the editor, not moving to its own search field.
    if (!typed.endsWith('{Enter}')) await user.click(document.body);
    expect(changes).toHaveBeenCalledTimes(1);
    expect(changes.mock.calls[0][0].options.corrections).toEqual(corrections);
    expect(screen.getByText('entered')).toBeTruthy();
    expect(screen.getByText('read: Not specified', { exact: false })).toBeTruthy();
  });

  it('cancels on Escape and gives the focus back to its button', async () => {
    const user = userEvent.setup();
    render_cell('total_price', 'Quoted total');
    await user.click(screen.getByRole('button', { name: 'Quoted total · Gamma Ltd' }));
    await user.keyboard('999{Escape}');
    expect(changes).not.toHaveBeenCalled();
    expect(screen.queryByRole('textbox', { name: 'Quoted total · Gamma Ltd' })).toBeNull();
    await vi.waitFor(() =>
      expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Quoted total · Gamma Ltd' })),
    );
  });

  it('refuses input it cannot read with a message and changes nothing', async () => {
    const user = userEvent.setup();
    render_cell('currency', 'Currency');
    await user.click(screen.getByRole('button', { name: 'Currency · Gamma Ltd' }));
    await user.keyboard('euro{Enter}');
    expect(screen.getByRole('alert').textContent).toBe('Enter a three-letter currency code such as EUR, CHF or SGD.');
    expect(screen.getByRole('textbox', { name: 'Currency · Gamma Ltd' }).getAttribute('aria-invalid')).toBe('true');
    expect(changes).not.toHaveBeenCalled();
  });

  it('asks which date is meant when day and month could be swapped, naming the month of each reading', async () => {
    const user = userEvent.setup();
    render_cell('validity', 'Valid until');
    await user.click(screen.getByRole('button', { name: 'Valid until · Gamma Ltd' }));
    await user.keyboard('{Control>}a{/Control}03/04/2027{Enter}');
    expect(screen.getByRole('alert').textContent).toBe('This date can be read two ways. Which is meant?');
    expect(changes).not.toHaveBeenCalled();
    // The readings are written with the interface's own date order (here jsdom's US English system).
    await user.click(screen.getByRole('button', { name: 'March 4, 2027' }));
    expect(changes.mock.lastCall?.[0].options.corrections).toEqual({ '0': { validity: '2027-03-04' } });
    expect(screen.queryByRole('button', { name: 'April 3, 2027' })).toBeNull();
  });

  it('proposes the currency the signs name, sets it only on a click, and restores the value read', async () => {
    const user = userEvent.setup();
    render_cell('currency', 'Currency');
    expect(changes).not.toHaveBeenCalled();
    await user.click(screen.getByRole('button', { name: 'Use EUR · Currency · Gamma Ltd' }));
    expect(changes.mock.calls[0][0].options.corrections).toEqual({ '0': { currency: 'EUR' } });
    expect(screen.queryByRole('button', { name: /^Use EUR/ })).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Restore the value read · Currency · Gamma Ltd' }));
    expect(changes.mock.calls[1][0].options.corrections).toBeUndefined();
    expect(screen.getByRole('button', { name: 'Use EUR · Currency · Gamma Ltd' })).toBeTruthy();
  });
});

describe('a date read that reads two ways', () => {
  const question = 'The document writes “04/05/2027”, which can mean May 4, 2027 or April 5, 2027. Which is meant?';

  it('shows what the document writes and both readings, and stores the one chosen by keyboard', async () => {
    const user = userEvent.setup();
    render_cell('validity', 'Valid until', '04/05/2027');
    expect(screen.getByRole('group', { name: `${question} · Valid until · Gamma Ltd` })).toBeTruthy();
    expect(screen.getByText(question)).toBeTruthy();
    // Nothing is taken until the purchaser chooses.
    expect(changes).not.toHaveBeenCalled();
    screen.getByRole('button', { name: 'May 4, 2027 · Valid until · Gamma Ltd' }).focus();
    await user.tab();
    expect(document.activeElement).toBe(
      screen.getByRole('button', { name: 'April 5, 2027 · Valid until · Gamma Ltd' }),
    );
    await user.keyboard('{Enter}');
    expect(changes.mock.lastCall?.[0].options.corrections).toEqual({ '0': { validity: '2027-04-05' } });
    expect(screen.queryByRole('group')).toBeNull();
    expect(screen.getByText('entered')).toBeTruthy();
  });

  it('asks again once the value read is restored, and not for a date that reads one way', async () => {
    const user = userEvent.setup();
    render_cell('validity', 'Valid until', '04/05/2027');
    await user.click(screen.getByRole('button', { name: 'May 4, 2027 · Valid until · Gamma Ltd' }));
    expect(changes.mock.lastCall?.[0].options.corrections).toEqual({ '0': { validity: '2027-05-04' } });
    await user.click(screen.getByRole('button', { name: 'Restore the value read · Valid until · Gamma Ltd' }));
    expect(screen.getByText(question)).toBeTruthy();
    cleanup();
    render_cell('validity', 'Valid until', '04.05.2027');
    expect(screen.queryByRole('group')).toBeNull();
  });
});
