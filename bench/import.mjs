// Workspace import benchmark: five generated quote PDFs go through the import run
// (PDF text, duplicate digest, a model step that answers at once, verification),
// the comparison is created and its saved form built; then one edit of the open
// comparison is timed until the result page has rendered again.
// Prints the time per file excluding the model (goal: under 300 ms) and from an
// edit to the new render (goal: under 50 ms).
//
// Run from the repository root:  node bench/import.mjs [runs]
// The TypeScript modules are loaded through Vite's module loader (no build step);
// the result page renders into jsdom. Figures only: nothing here passes or fails.

import { performance } from 'node:perf_hooks';
import { JSDOM } from 'jsdom';
import { interfaceModuleLoader } from '../tests/e2e/harness/interface-modules.mjs';
import { labelledAnswer, quotePdfFile, THREE_SUPPLIERS } from '../tests/e2e/harness/quote-pdf.mjs';

const runs = Number(process.argv[2] ?? 10);

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

function describe(label, times) {
  const mean = times.reduce((sum, time) => sum + time, 0) / times.length;
  console.log(
    `${label.padEnd(40)} median ${percentile(times, 0.5).toFixed(2)} ms  p95 ${percentile(times, 0.95).toFixed(2)} ms  mean ${mean.toFixed(2)} ms`,
  );
}

// The result page needs a DOM; React must see it before it loads.
const dom = new JSDOM('<!doctype html><html><body><div id="root"></div></body></html>', { pretendToBeVisual: true });
for (const name of [
  'window',
  'document',
  'navigator',
  'HTMLElement',
  'Node',
  'Event',
  'MutationObserver',
  'getComputedStyle',
  'requestAnimationFrame',
]) {
  if (!(name in globalThis) || name === 'window' || name === 'document') {
    Object.defineProperty(globalThis, name, {
      value: name === 'window' ? dom.window : dom.window[name],
      configurable: true,
      writable: true,
    });
  }
}
globalThis.IS_REACT_ACT_ENVIRONMENT = true;

const server = await interfaceModuleLoader({ css: { transformer: 'postcss' } });
try {
  const importRun = await server.ssrLoadModule('/interface/screens/workspace/import-run.ts');
  const intake = await server.ssrLoadModule('/interface/intake/index.ts');
  const analysis = await server.ssrLoadModule('/interface/analysis/index.ts');
  const wiring = await server.ssrLoadModule('/interface/screens/workspace/wiring.ts');

  const suppliers = [
    ...THREE_SUPPLIERS,
    {
      supplier: 'Delta Holz GmbH',
      number: 'D-400',
      unitPrice: '2.10',
      total: '1,100.00',
      lead: '15 working days after order confirmation',
    },
    {
      supplier: 'Epsilon Timber Ltd',
      number: 'E-500',
      unitPrice: '1.90',
      total: '1,000.00',
      lead: '20 working days after order confirmation',
    },
  ];
  const files = await Promise.all(suppliers.map((quote, index) => quotePdfFile(quote, `quote-${index + 1}.pdf`)));
  const steps = {
    readDocument: (file) => intake.read_pdf_document(file),
    extract: async (text) => labelledAnswer(text),
    verify: wiring.pipeline_steps.verify,
    onProgress: () => {},
  };
  const importOnce = async () => {
    const outcome = await importRun.run_import(files, steps);
    const document = analysis.create_comparison({
      quotes: outcome.quotes,
      defaults: { currency: 'EUR', rates: {} },
      title: 'Quote comparison',
      now: new Date(),
    });
    wiring.saved_form_today(document);
    return document;
  };

  let document = await importOnce();
  const perFile = [];
  for (let run = 0; run < runs; run += 1) {
    const start = performance.now();
    document = await importOnce();
    perFile.push((performance.now() - start) / files.length);
  }

  // The result page, with its own session, rendered into the DOM.
  const React = await import('react');
  const { createRoot } = await import('react-dom/client');
  const { act } = React;
  const { LanguageProvider } = await server.ssrLoadModule('/interface/screens/language/language.tsx');
  const { FrameContext } = await server.ssrLoadModule('/interface/screens/frame/frame-state.ts');
  const workspace = await server.ssrLoadModule('/interface/screens/workspace/index.ts');
  const frame = {
    registerBeforeClose: () => () => {},
    reloadComparisons: async () => {},
    setSearchOpen: () => {},
    openPage: () => {},
  };
  let session;
  function Capture() {
    session = workspace.useWorkspace();
    return null;
  }
  const h = React.createElement;
  const root = createRoot(globalThis.document.getElementById('root'));
  await act(async () => {
    root.render(
      h(
        LanguageProvider,
        { initial: 'en' },
        h(
          FrameContext.Provider,
          { value: frame },
          h(workspace.WorkspaceProvider, null, h(Capture), h(workspace.ResultPage)),
        ),
      ),
    );
  });
  await act(async () => session.open(document));
  // Saving is not part of the figure: the autosave waits 250 ms anyway.
  session.autosave.edit = () => {};

  const editToRender = [];
  for (let run = 0; run < runs * 10; run += 1) {
    const current = session.snapshot().document;
    const start = performance.now();
    await act(async () => session.edit({ ...current, options: { ...current.options, quantity: 400 + (run % 50) } }));
    editToRender.push(performance.now() - start);
  }
  // The comparison as the last edit left it, as the result page computes it.
  const edited = session.snapshot().document;
  const computing = [];
  for (let run = 0; run < runs * 10; run += 1) {
    const start = performance.now();
    const evaluation = wiring.evaluate_document(edited);
    if (!evaluation.ok) throw new Error(`the edited comparison did not evaluate: ${evaluation.error}`);
    wiring.brief_of(edited, evaluation, 'en');
    computing.push(performance.now() - start);
  }
  const rendered = globalThis.document.querySelectorAll('.workspace-table tbody tr').length;

  console.log(`Workspace import: ${files.length} PDFs, model answering at once, ${runs} runs`);
  describe('import, per file (excluding the model)', perFile);
  describe('edit to re-rendered result page (jsdom)', editToRender);
  describe('  of which evaluation and brief', computing);
  console.log(
    `ranked ${JSON.stringify(analysis.evaluate(edited.quotes, edited.options, '2026-06-01').analysis.eligible)}, table rows rendered ${rendered}`,
  );
  await act(async () => root.unmount());
} finally {
  await server.close();
}
