// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { complete_quote } from '../../analysis/quote_fixture';
import { translator } from '../../catalogue';
import { unread_quote } from '../../intake';
import { ReaderList } from './reader-list';

afterEach(cleanup);

describe('ReaderList', () => {
  it('tells an offer of which nothing was read apart from a failing model, and names the files left out', () => {
    render(
      <ReaderList
        quotes={[
          { ...complete_quote({ supplier: 'Alpha s.r.o.' }), filename: 'alpha.pdf' },
          { ...unread_quote('Thank you for your enquiry', 'letter.pdf'), processingIssue: 'error.engineStart' },
        ]}
        leftOut={[{ file: 'locked.pdf', key: 'intake.passwordProtected' }]}
        t={translator('en')}
      />,
    );
    const t = translator('en');
    const rows = screen.getAllByRole('listitem').map((row) => row.textContent);
    expect(rows).toEqual([
      `alpha.pdf${t('reading.byModel')}`,
      // The model's own failure is not the offer's note: what the purchaser can do is.
      `letter.pdf${t('reading.nothingRead')}`,
      `locked.pdf${t('reading.leftOut')}${t('intake.passwordProtected')}`,
    ]);
  });
});
