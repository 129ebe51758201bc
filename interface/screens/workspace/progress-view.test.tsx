// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { LanguageProvider } from '../language/language';
import type { ProgressRecord } from './import-run';
import { ProgressView } from './progress-view';

afterEach(cleanup);

function states(progress: ProgressRecord, names = ['a.pdf', 'b.pdf', 'c.pdf', 'd.pdf']) {
  render(
    <LanguageProvider initial="en">
      <ProgressView names={names} progress={progress} />
    </LanguageProvider>,
  );
  return screen.getAllByRole('listitem').map((row) => row.textContent);
}

describe('ProgressView', () => {
  it('marks failed, completed, current and waiting files', () => {
    expect(states({ current: 2, stage: 'Processing quote', finished: 2, failed: ['b.pdf'] })).toEqual([
      '✓a.pdfCompleted',
      '!b.pdfFailed',
      'c.pdfProcessing quote',
      '4d.pdfWaiting',
    ]);
    expect(screen.getByRole('status').textContent).toBe('Processing quote · 3 / 4');
    const bar = screen.getByRole('progressbar', { name: 'Completed' });
    expect([bar.getAttribute('aria-valuenow'), bar.getAttribute('aria-valuemax')]).toEqual(['2', '4']);
  });

  it('names the reader of each completed file', () => {
    expect(
      states({ current: 2, stage: 'Reading PDF', finished: 3, failed: [], readers: ['model', 'document'] }, [
        'a.pdf',
        'b.pdf',
        'copy of a.pdf',
      ]),
    ).toEqual([
      '✓a.pdfRead by the local modelCompleted',
      '✓b.pdfRead from the document text without a modelCompleted',
      '✓copy of a.pdfCompleted',
    ]);
  });

  it('says once, while the files are read, that no model is set up and where to set one up', () => {
    expect(
      states(
        {
          current: 2,
          stage: 'Validating',
          finished: 2,
          failed: [],
          readers: ['unset', 'unset'],
          notes: ['error.engineNotSetUp'],
        },
        ['a.pdf', 'b.pdf', 'c.pdf'],
      ),
    ).toEqual([
      '✓a.pdfRead from the document text alone: no model is set upCompleted',
      '✓b.pdfRead from the document text alone: no model is set upCompleted',
      'c.pdfValidating',
    ]);
    expect(screen.getAllByTestId('progress-note').map((note) => note.textContent)).toEqual([
      'No local model is set up, so values are read from the document text alone. A local model reads more of each quote: set one up under Settings → Document reading.',
    ]);
  });

  it('shows a duplicate file as completed once the run has passed it', () => {
    expect(states({ current: 1, stage: 'Reading PDF', finished: 2, failed: [] }, ['a.pdf', 'copy of a.pdf'])).toEqual([
      '✓a.pdfCompleted',
      '✓copy of a.pdfCompleted',
    ]);
  });
});
