// Save as PDF, Print and Export table on the result page. The page builds the
// files; the core asks the desktop where they go and writes them. The print
// layout is mounted only while a PDF or a print is being made.

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { ComparisonDocument, DecisionBrief, Analysis } from '../../../analysis';
import { formatters, moment_of_seconds, type Language } from '../../../catalogue';
import { invoke } from '../../../platform';
import { message_key_of } from '../../frame/error-text';
import type { WorkspaceSession } from '../session';
import { local_today } from '../wiring';
import { comparison_csv } from './csv';
import { lines_export_table } from './lines-table';
import { ExportMenu, type TableFormat } from './export-menu';
import { export_table } from './export-table';
import { export_file_name } from './file-name';
import { PrintSheet, type PrintFacts } from './print-sheet';
import './sharing.css';
import { base64_of } from '../base64';

interface SharingActionsProps {
  document: ComparisonDocument;
  analysis: Analysis;
  brief: DecisionBrief;
  language: Language;
  t: (key: string) => string;
  session: WorkspaceSession;
}

// The print shows a saved revision: pending edits are saved first, then the
// latest revision's number and time are read back.
async function print_facts(session: WorkspaceSession, id: string): Promise<PrintFacts> {
  try {
    await session.beforeClose();
    const revisions = await invoke<Array<{ number: number; timestamp: number }>>('comparison_revisions', { id });
    const latest = revisions.reduce<(typeof revisions)[number] | null>(
      (last, next) => (!last || next.number > last.number ? next : last),
      null,
    );
    return { revision: latest ? { number: latest.number, made: moment_of_seconds(latest.timestamp) } : null };
  } catch {
    return { revision: null };
  }
}

type Outcome = { kind: 'saved'; path: string } | { kind: 'failed'; key: string } | null;

export function SharingActions({ document, analysis, brief, language, t, session }: SharingActionsProps) {
  const [busy, set_busy] = useState(false);
  const [outcome, set_outcome] = useState<Outcome>(null);
  const [sheet, set_sheet] = useState<PrintFacts | null>(null);
  const ready = useRef<(() => void) | null>(null);
  const format = useMemo(() => formatters(language), [language]);
  const table = useMemo(
    () => export_table(document, analysis, t, format.date, format.dateTime),
    [document, analysis, t, format],
  );
  const lines = useMemo(() => lines_export_table(document, t), [document, t]);
  const on_ready = useCallback(() => ready.current?.(), []);
  // The buttons are disabled while a file is made, which takes the focus away;
  // a keyboard user gets it back where it was.
  const return_focus = useRef<HTMLElement | null>(null);
  useEffect(() => {
    if (busy || !return_focus.current) return;
    const active = globalThis.document.activeElement;
    if (!active || active === globalThis.document.body) return_focus.current.focus();
    return_focus.current = null;
  }, [busy]);

  const run = async (work: () => Promise<string | null>) => {
    return_focus.current =
      globalThis.document.activeElement instanceof HTMLElement ? globalThis.document.activeElement : null;
    set_busy(true);
    set_outcome(null);
    try {
      const path = await work();
      set_outcome(path === null ? null : { kind: 'saved', path });
    } catch (failure) {
      set_outcome({ kind: 'failed', key: message_key_of(failure) });
    } finally {
      set_sheet(null);
      set_busy(false);
    }
  };

  const with_print_layout = async <T,>(send: () => Promise<T>): Promise<T> => {
    const facts = await print_facts(session, document.id);
    const laid_out = new Promise<void>((resolve) => {
      ready.current = resolve;
    });
    set_sheet(facts);
    await laid_out;
    ready.current = null;
    return send();
  };

  const name = (extension: 'pdf' | TableFormat) =>
    export_file_name(document.title, t('sharing.defaultName'), local_today(), extension);

  const save_pdf = () =>
    run(() => with_print_layout(() => invoke<string | null>('save_export', { format: 'pdf', name: name('pdf') })));

  const print = () => run(() => with_print_layout(() => invoke<null>('print_page')));

  const save_table = (chosen: TableFormat) =>
    run(async () => {
      let bytes: Uint8Array;
      if (chosen === 'csv') {
        bytes = new TextEncoder().encode(comparison_csv(table, ...(lines ? [lines] : [])));
      } else {
        // The workbook library is loaded only when a workbook is asked for.
        const { comparison_workbook } = await import('./workbook');
        bytes = await comparison_workbook(
          table,
          t('sharing.sheet'),
          lines && { table: lines, sheet: t('lines.sheet') },
        );
      }
      return invoke<string | null>('save_export', { format: chosen, name: name(chosen), content: base64_of(bytes) });
    });

  return (
    <section className="sharing-actions" aria-label={t('sharing.actions')}>
      <div className="sharing-buttons">
        <button type="button" className="button-secondary" disabled={busy} onClick={save_pdf}>
          {t('sharing.savePdf')}
        </button>
        <button type="button" className="button-secondary" disabled={busy} onClick={print}>
          {t('sharing.print')}
        </button>
        <ExportMenu t={t} disabled={busy} onChoose={save_table} />
      </div>
      <p
        className={outcome?.kind === 'failed' ? 'sharing-status sharing-status-failed' : 'sharing-status'}
        role="status"
        data-testid="sharing-status"
      >
        {busy
          ? t('sharing.preparing')
          : outcome?.kind === 'saved'
            ? `${t('sharing.saved')} ${outcome.path}`
            : outcome
              ? t(outcome.key)
              : ''}
      </p>
      {sheet && (
        <PrintSheet
          document={document}
          brief={brief}
          table={table}
          lines={lines}
          facts={sheet}
          format={format}
          t={t}
          onReady={on_ready}
        />
      )}
    </section>
  );
}
