// A value of an offer that the purchaser can enter or correct where it is shown. A
// button named by the row's label and the offer's name opens a text field with the
// document's text beside it; Enter or leaving applies, Escape cancels. Input the
// analysis cannot read is refused with a message and changes nothing. An entered value
// is marked, with the value read beside it and one action to restore it. A date read
// that reads two ways shows both readings to choose from.

import {
  useEffect,
  useId,
  useMemo,
  useRef,
  useState,
  type FocusEvent,
  type KeyboardEvent,
  type ReactNode,
} from 'react';
import {
  KNOWN_UNITS,
  currency_proposal,
  has_no_document,
  normalise_correction,
  quote_corrections,
  validity_choice,
  type CorrectableField,
  type ComparisonDocument,
  type CorrectionValue,
} from '../../analysis';
import { evidence_place, type FieldName } from '../../intake';
import { formatters } from '../../catalogue';
import { useLanguage, useTranslator } from '../language/language';
import { filled } from './filled-text';
import { DateChoiceButtons } from './date-choice';
import './corrections.css';

export interface CorrectableValueProps {
  /** The document as read, with its corrections in the options. */
  document: ComparisonDocument;
  index: number;
  field: CorrectableField;
  /** The row's label, as the table shows it. */
  label: string;
  /** The offer's name, as the column shows it. */
  offer: string;
  /** The value shown now (entered or read), formatted. */
  text: string;
  /** The value read, formatted; shown beside an entered one. */
  readText: string;
  /** The read value's own rendering (with its place in the document), shown while nothing is entered. */
  children?: ReactNode;
  /** A value to store, or null to restore the one read. */
  onCorrect: (index: number, field: CorrectableField, value: CorrectionValue | null) => void;
}

// The field whose evidence stands for the value: a unit is read with the quantity.
function evidence_field(field: CorrectableField): FieldName {
  return field === 'quantity_unit' ? 'quantity' : field;
}

/** The text a field opens with: a number as plain digits, so that it reads back unchanged. */
function edit_text(value: unknown): string {
  if (typeof value === 'number') return String(value);
  return typeof value === 'string' ? value : '';
}

export function CorrectableValue(props: CorrectableValueProps) {
  const { document, index, field, label, offer, text, readText, children, onCorrect } = props;
  const t = useTranslator();
  const [editing, set_editing] = useState(false);
  const opener = useRef<HTMLButtonElement>(null);
  const name = `${label} · ${offer}`;
  const read = document.quotes[index];
  const entered = Object.hasOwn(quote_corrections(document.options, index), field);
  const no_document = has_no_document(read);
  const restore_key = no_document ? 'offer.clearValue' : 'correction.restore';
  const proposal = field === 'currency' && !entered && !read.currency ? currency_proposal(read.source) : null;
  // A date read that reads two ways is asked about, never taken as either.
  const date_choice = field === 'validity' && !entered ? validity_choice(read) : null;

  const close = () => {
    set_editing(false);
    // The opener is gone while the field is open; it comes back on the next paint.
    requestAnimationFrame(() => opener.current?.focus());
  };

  return (
    <div className={entered ? 'correction correction-entered' : 'correction'}>
      {/* The value keeps its place while the editor opens over it, so no row changes height. */}
      {editing && <CorrectionEditor {...props} name={name} onClose={close} />}
      <div className="correction-line" inert={editing}>
        <span className="correction-value">
          {entered ? text : (children ?? text)}
          {entered && (
            <span className="correction-mark" title={t('correction.enteredHint')}>
              {t('correction.entered')}
            </span>
          )}
        </span>
        <button
          ref={opener}
          type="button"
          className="correction-open"
          aria-label={name}
          title={name}
          onClick={() => set_editing(true)}
        />
      </div>
      {entered && !editing && (
        <span className="correction-read">
          {/* Nothing was read for an offer without a document: the entry can only be cleared. */}
          {no_document ? '' : `${filled(t('correction.read'), { value: readText })} `}
          <button
            type="button"
            className="text-button correction-restore"
            aria-label={`${t(restore_key)} · ${name}`}
            onClick={() => {
              onCorrect(index, field, null);
              requestAnimationFrame(() => opener.current?.focus());
            }}
          >
            {t(restore_key)}
          </button>
        </span>
      )}
      {proposal && !editing && (
        <button
          type="button"
          className="button-secondary correction-proposal"
          title={t('correction.proposalHint')}
          aria-label={`${filled(t('correction.use'), { code: proposal })} · ${name}`}
          onClick={() => {
            onCorrect(index, field, proposal);
            requestAnimationFrame(() => opener.current?.focus());
          }}
        >
          {filled(t('correction.use'), { code: proposal })}
        </button>
      )}
      {date_choice && !editing && (
        <DateChoiceButtons
          choice={date_choice}
          name={name}
          onChoose={(date) => {
            onCorrect(index, field, date);
            requestAnimationFrame(() => opener.current?.focus());
          }}
        />
      )}
    </div>
  );
}

interface EditorProps extends CorrectableValueProps {
  name: string;
  onClose: () => void;
}

function CorrectionEditor({ document, index, field, name, onCorrect, onClose }: EditorProps) {
  const { t, language } = useLanguage();
  const message_id = useId();
  const keys_id = useId();
  const input = useRef<HTMLInputElement>(null);
  // Set once the editor is done: a blur from its own removal must not apply again.
  const done = useRef(false);
  const corrections = quote_corrections(document.options, index);
  const current = Object.hasOwn(corrections, field) ? corrections[field] : document.quotes[index][field];
  const initial = edit_text(current);
  const [typed, set_typed] = useState(initial);
  const [refusal, set_refusal] = useState<string | null>(null);
  // A date that reads either way: both readings, one to choose.
  const [readings, set_readings] = useState<readonly string[]>([]);
  const units = useMemo(
    () => [...KNOWN_UNITS, ...document.quotes.map((quote) => quote.quantity_unit ?? '').filter(Boolean)],
    [document.quotes],
  );

  useEffect(() => {
    input.current?.focus();
    input.current?.select();
  }, []);

  const finish = () => {
    done.current = true;
    onClose();
  };

  const apply = (): boolean => {
    if (done.current) return true;
    if (typed === initial) {
      finish();
      return true;
    }
    const result = normalise_correction(field, typed, units);
    if (!result.ok) {
      set_refusal(result.reason);
      set_readings('readings' in result ? result.readings : []);
      return false;
    }
    choose(result.value);
    return true;
  };

  const choose = (value: CorrectionValue) => {
    done.current = true;
    onCorrect(index, field, value);
    onClose();
  };

  const on_key_down = (event: KeyboardEvent) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      finish();
    } else if (event.key === 'Enter' && event.target === input.current) {
      event.preventDefault();
      apply();
    }
  };

  // Leaving the editor applies; moving to its own search field does not.
  const on_blur = (event: FocusEvent<HTMLDivElement>) => {
    const next = event.relatedTarget;
    if (done.current || (next instanceof Node && event.currentTarget.contains(next))) return;
    if (!apply()) input.current?.focus();
  };

  return (
    <div className="correction-editor" onKeyDown={on_key_down} onBlur={on_blur}>
      <input
        ref={input}
        className="text-field correction-input"
        aria-label={name}
        aria-invalid={refusal !== null}
        aria-describedby={refusal ? message_id : keys_id}
        value={typed}
        onChange={(event) => {
          set_typed(event.currentTarget.value);
          set_refusal(null);
          set_readings([]);
        }}
      />
      {refusal ? (
        <span id={message_id} className="correction-message" role="alert">
          {t(refusal)}
        </span>
      ) : (
        <span id={keys_id} className="correction-keys">
          {t('correction.keys')}
        </span>
      )}
      {readings.length > 0 && (
        <span className="correction-readings">
          {readings.map((reading) => (
            <button
              key={reading}
              type="button"
              className="button-secondary correction-reading"
              onClick={() => choose(reading)}
            >
              {formatters(language).longCalendarDate(reading)}
            </button>
          ))}
        </span>
      )}
      {/* An offer taken by telephone or e-mail has no document to search. */}
      {!has_no_document(document.quotes[index]) && (
        <CorrectionSource document={document} index={index} field={evidence_field(field)} />
      )}
    </div>
  );
}

/** The quote's document text beside the field: the place the value was read marked, and a search. */
function CorrectionSource({
  document,
  index,
  field,
}: {
  document: ComparisonDocument;
  index: number;
  field: FieldName;
}) {
  const t = useTranslator();
  const quote = document.quotes[index];
  const source = quote.source ?? '';
  const [query, set_query] = useState('');
  const mark = useRef<HTMLElement>(null);
  const place = useMemo(() => {
    const wanted = query.trim().toLocaleLowerCase();
    if (wanted !== '') {
      const start = source.toLocaleLowerCase().indexOf(wanted);
      return start < 0 ? null : { start, end: start + wanted.length };
    }
    const raw = quote.evidence?.[field];
    if (typeof raw !== 'string' || quote[field] === null) return null;
    const found = evidence_place(source, field, raw);
    return found.found ? { start: found.start, end: found.end } : null;
  }, [query, source, quote, field]);

  useEffect(() => {
    mark.current?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
  }, [place?.start]);

  return (
    <div className="correction-source">
      <input
        type="search"
        className="text-field correction-search"
        aria-label={`${t('correction.search')} · ${quote.filename}`}
        placeholder={t('correction.search')}
        value={query}
        onChange={(event) => set_query(event.currentTarget.value)}
      />
      {query.trim() !== '' && place === null && (
        <span className="correction-keys" role="status">
          {t('correction.notFound')}
        </span>
      )}
      <pre className="source-text selectable correction-source-text" tabIndex={0} aria-label={quote.filename}>
        {place ? (
          <>
            {source.slice(0, place.start)}
            <mark ref={mark} className="evidence-mark">
              {source.slice(place.start, place.end)}
            </mark>
            {source.slice(place.end)}
          </>
        ) : (
          source
        )}
      </pre>
    </div>
  );
}
