// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { LanguageProvider } from '../language/language';
import { FilePicker } from './file-picker';

function Harness() {
  const [files, set_files] = useState<File[]>([]);
  return <FilePicker files={files} onFiles={set_files} />;
}

function pdf(name: string, size = 2048) {
  return new File([new Uint8Array(size)], name, { type: 'application/pdf' });
}

function render_picker() {
  return render(
    <LanguageProvider initial="en">
      <Harness />
    </LanguageProvider>,
  );
}

const rows = () => within(screen.getByRole('list')).queryAllByRole('listitem');

afterEach(cleanup);

describe('FilePicker', () => {
  it('drops three PDFs and a word-processor file: three rows and the PDF-only alert', () => {
    render_picker();
    const word = new File(['x'], 'terms.docx', {
      type: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
    });
    fireEvent.drop(screen.getByTestId('drop-area'), {
      dataTransfer: { files: [pdf('a.pdf'), pdf('b.pdf'), word, pdf('c.pdf', 100)] },
    });
    expect(screen.getByRole('alert').textContent).toBe('Only PDF files can be selected.');
    expect(rows().map((row) => row.textContent)).toEqual(['PDFa.pdf2 KB×', 'PDFb.pdf2 KB×', 'PDFc.pdf1 KB×']);
  });

  it('chooses seven PDFs through the dialog: the first five and the limit alert', async () => {
    const user = userEvent.setup({ applyAccept: false });
    render_picker();
    const names = ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf', '6.pdf', '7.pdf'];
    await user.upload(
      screen.getByLabelText('Browse files'),
      names.map((name) => pdf(name)),
    );
    expect(screen.getByRole('alert').textContent).toBe('Maximum 5 files. The first 5 were selected.');
    expect(rows()).toHaveLength(5);
    expect(screen.getByText('5 / 5')).toBeTruthy();
  });

  it('chooses "a.pdf" twice: one row, and the dialog can take the same file again', async () => {
    const user = userEvent.setup();
    render_picker();
    const dialog = screen.getByLabelText<HTMLInputElement>('Browse files');
    await user.upload(dialog, pdf('a.pdf'));
    expect(dialog.value).toBe('');
    await user.upload(dialog, pdf('a.pdf'));
    expect(rows()).toHaveLength(1);
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('removes a row with its named button and highlights the area while dragging', async () => {
    const user = userEvent.setup();
    render_picker();
    await user.upload(screen.getByLabelText('Browse files'), [pdf('a.pdf'), pdf('b.pdf')]);
    await user.click(screen.getByRole('button', { name: 'Remove a.pdf' }));
    expect(rows().map((row) => row.textContent)).toEqual(['PDFb.pdf2 KB×']);
    const area = screen.getByTestId('drop-area');
    fireEvent.dragEnter(area, { dataTransfer: { files: [] } });
    expect(area.className).toContain('workspace-drop-active');
  });
});
