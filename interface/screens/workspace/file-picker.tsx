// The file picker: a drop area, the system's file dialog and the chosen files.

import { useRef, useState, type DragEvent } from 'react';
import { useTranslator } from '../language/language';
import { add_files, kilobytes, MAXIMUM_FILES } from './picker';

interface FilePickerProps {
  files: readonly File[];
  onFiles: (files: File[]) => void;
}

export function FilePicker({ files, onFiles }: FilePickerProps) {
  const t = useTranslator();
  const dialog = useRef<HTMLInputElement>(null);
  const [message, set_message] = useState('');
  const [dragging, set_dragging] = useState(false);

  const add = (added: Iterable<File>) => {
    const result = add_files(files, added);
    onFiles(result.files);
    set_message(result.message);
  };

  const on_drop = (event: DragEvent) => {
    event.preventDefault();
    set_dragging(false);
    add(Array.from(event.dataTransfer.files));
  };

  return (
    <section className="workspace-picker" aria-label={t('Import quotes')}>
      <div
        className={dragging ? 'workspace-drop workspace-drop-active' : 'workspace-drop'}
        data-testid="drop-area"
        onDragEnter={(event) => {
          event.preventDefault();
          set_dragging(true);
        }}
        onDragOver={(event) => {
          event.preventDefault();
          event.dataTransfer.dropEffect = 'copy';
          if (!dragging) set_dragging(true);
        }}
        onDragLeave={(event) => {
          if (!event.currentTarget.contains(event.relatedTarget as Node | null)) set_dragging(false);
        }}
        onDrop={on_drop}
      >
        <span className="workspace-drop-arrow" aria-hidden="true">
          ↑
        </span>
        <h2 className="workspace-drop-heading">{t('Drop supplier quotes here')}</h2>
        <p className="workspace-drop-text">{t('Select 2–5 PDF files')}</p>
        <button type="button" className="button-secondary" onClick={() => dialog.current?.click()}>
          {t('Browse files')}
        </button>
        <input
          ref={dialog}
          className="visually-hidden"
          type="file"
          multiple
          accept=".pdf,application/pdf"
          // Reached through the button above; hidden from screen readers so that
          // "Browse files" is announced once.
          tabIndex={-1}
          aria-hidden="true"
          aria-label={t('Browse files')}
          onChange={(event) => {
            add(Array.from(event.currentTarget.files ?? []));
            // Cleared, so that the same file can be chosen again.
            event.currentTarget.value = '';
          }}
        />
        <p className="small-print">{t('Files stay on your device')}</p>
      </div>

      {message && (
        <p className="workspace-picker-message" role="alert">
          {t(message)}
        </p>
      )}

      {files.length > 0 && (
        <div className="workspace-files">
          <h3 className="workspace-files-heading">
            {t('Selected files')}{' '}
            <span className="workspace-count">
              {files.length} / {MAXIMUM_FILES}
            </span>
          </h3>
          <ul className="workspace-file-list">
            {files.map((file) => (
              <li key={file.name} className="workspace-file">
                <span className="workspace-file-mark" aria-hidden="true">
                  PDF
                </span>
                <span className="workspace-file-name">{file.name}</span>
                <span className="workspace-file-size">{kilobytes(file.size)} KB</span>
                <button
                  type="button"
                  className="icon-button workspace-file-remove"
                  aria-label={`${t('Remove')} ${file.name}`}
                  onClick={() => onFiles(files.filter((chosen) => chosen !== file))}
                >
                  ×
                </button>
              </li>
            ))}
          </ul>
        </div>
      )}
    </section>
  );
}
