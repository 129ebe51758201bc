// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import * as platform from '../frame/fake-platform';
import { LanguageProvider } from '../language/language';
import { ScannedQuotesSection } from './scanned-quotes-section';

vi.mock('../../platform', () => import('../frame/fake-platform'));

function show(language: 'en' | 'de' = 'en') {
  render(
    <LanguageProvider initial={language}>
      <ScannedQuotesSection />
    </LanguageProvider>,
  );
}

afterEach(cleanup);

describe('scanned quotes in settings', () => {
  it('names the languages scans are read in and the packages of the missing ones', async () => {
    platform.recognition_support.mockResolvedValueOnce({
      available: true,
      installed: ['eng', 'deu', 'ces', 'slk', 'ita', 'spa', 'fra'],
    });
    show();
    expect(
      await screen.findByText(/^Languages for scans: English, Czech, Slovak, German, Italian, Spanish, French$/),
    ).toBeTruthy();
    expect(screen.getByRole('status').textContent).toBe(
      'Language data is missing for Dutch, Polish. Scans in these languages are read less reliably; install the packages tesseract-ocr-nld, tesseract-ocr-pol to add them.',
    );
  });

  it('says scans are refused where recognition is not installed', async () => {
    platform.recognition_support.mockResolvedValueOnce({ available: false, installed: [] });
    show('de');
    expect((await screen.findByRole('status')).textContent).toMatch(/^Die Texterkennung ist nicht installiert/);
  });
});
