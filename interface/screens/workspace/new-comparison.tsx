// The new-comparison page: pick two to five quote PDFs and run the import.

import { useEffect } from 'react';
import { comparison_title, remembered_rates_of } from '../../analysis';
import { formatters } from '../../catalogue';
import { useLanguage } from '../language/language';
import { useFrame } from '../frame/frame-state';
import { useWorkspace, useWorkspaceState } from './context';
import { FilePicker } from './file-picker';
import { MAXIMUM_FILES } from './picker';
import { ProgressView } from './progress-view';
import { useScansReadable } from './scans-readable';
import { comparisonDefaults, create_document, page_recognition, pipeline_steps } from './wiring';
import './workspace.css';

export function NewComparisonPage() {
  const { t, language } = useLanguage();
  const frame = useFrame();
  const session = useWorkspace();
  const { progress } = useWorkspaceState();
  const importing = progress !== null;
  const files = frame.chosenFiles;
  const scans_readable = useScansReadable();

  const compare = () => {
    if (importing || files.length < 2) return;
    void session.importFiles(files, {
      ...pipeline_steps,
      recognise: page_recognition(language),
      setBusy: frame.setBusy,
      setErrors: frame.setErrors,
      createDocument: (quotes) =>
        create_document(
          quotes,
          comparisonDefaults(frame.desktop.defaults),
          remembered_rates_of(frame.desktop.rememberedRates),
          comparison_title(quotes, t('Quote comparison'), formatters(language).date(new Date())),
        ),
      showResult: () => frame.openPage('Result'),
    });
  };

  // Files opened with Tendrix are compared as the page opens.
  useEffect(() => {
    if (!frame.compareOnOpen) return;
    frame.setCompareOnOpen(false);
    compare();
  });

  return (
    <div className="workspace-import">
      <div className="workspace-import-main pane">
        <p className="workspace-lead">
          {scans_readable
            ? t('Choose up to five supplier quotes, with selectable text or scanned.')
            : t('Choose up to five text-based supplier quotes.')}
        </p>
        {progress ? (
          <ProgressView
            names={files.map((file) => file.name)}
            progress={progress}
            onCancel={() => session.cancelImport()}
          />
        ) : (
          <FilePicker files={files} onFiles={frame.setChosenFiles} />
        )}
      </div>
      <aside className="workspace-import-side pane" aria-label={t('Ready to compare')}>
        <h2>{t('Ready to compare')}</h2>
        <p className="workspace-side-count">
          <strong>{files.length}</strong> / {MAXIMUM_FILES} PDF
        </p>
        <p>{t('Review prices, delivery and terms in one place. Missing details stay unspecified.')}</p>
        <p className="workspace-side-local">
          <span className="status-dot" aria-hidden="true" /> {t('Files stay on this computer')}
        </p>
        <button
          type="button"
          className="button-primary workspace-compare"
          disabled={importing || files.length < 2}
          onClick={compare}
        >
          {importing ? t('Processing…') : t('Compare quotes')} →
        </button>
        <p className="small-print">
          {scans_readable
            ? t('Supports PDFs with selectable text and scanned PDFs, which are read on this computer.')
            : t('Supports PDFs with selectable text.')}
        </p>
      </aside>
    </div>
  );
}
