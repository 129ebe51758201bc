// The reading models offered for download, with the one download's progress: bytes,
// speed and time left, pause, resume and cancel, and its failure in words.

import { useCallback, useEffect, useRef, useState } from 'react';
import { format_number } from '../../catalogue';
import { invoke } from '../../platform';
import { message_key_of } from '../frame/error-text';
import { useLanguage } from '../language/language';
import { file_size_text } from './document-reading-rules';
import {
  ASSUMED_BYTES_PER_SECOND,
  bytes_text,
  download_fraction,
  download_running,
  duration_text,
  languages_text,
  seconds_left,
  speed_text,
  status_of_offer,
  type DownloadStatus,
  type ModelOffer,
  type ModelOffers,
} from './model-download-rules';

const POLL_MILLISECONDS = 500;

interface OfferProps {
  offer: ModelOffer;
  status: DownloadStatus | null;
  busy: boolean;
  on_download: (offer: ModelOffer) => void;
  on_pause: () => void;
  on_cancel: () => void;
}

function DownloadProgress({
  status,
  busy,
  on_pause,
  on_cancel,
  on_download,
  offer,
}: OfferProps & { status: DownloadStatus }) {
  const { language, t } = useLanguage();
  const fraction = download_fraction(status);
  const left = seconds_left(status);
  const speed = speed_text(status, language);
  const parts = [bytes_text(status, language)];
  if (speed) parts.push(speed);
  if (left !== null) parts.push(`${duration_text(left, language)} ${t('reading.timeLeft')}`);
  const running = status.state === 'downloading';
  return (
    <div className="model-download" data-testid="model-download" data-state={status.state}>
      {(running || status.state === 'paused' || (status.state === 'failed' && status.received > 0)) && (
        <div
          className="progress-bar model-download-bar"
          role="progressbar"
          aria-label={t('reading.downloading')}
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={fraction === null ? undefined : Math.round(fraction * 100)}
        >
          <span style={{ width: `${((fraction ?? 0) * 100).toFixed(1)}%` }} />
        </div>
      )}
      <p role="status" className="model-download-line" data-testid="model-download-line">
        {running && `${t('reading.downloading')}: ${parts.join(' · ')}`}
        {status.state === 'paused' && `${t('reading.paused')} ${bytes_text(status, language)}`}
        {status.state === 'done' && t('reading.downloaded')}
      </p>
      {status.state === 'failed' && status.failure && (
        <p role="alert" className="settings-status settings-status-failed" data-testid="model-download-failure">
          {t(status.failure)}
        </p>
      )}
      <div className="settings-actions">
        {running && (
          <button type="button" className="button-secondary" onClick={on_pause} disabled={busy}>
            {t('reading.pause')}
          </button>
        )}
        {(status.state === 'paused' || status.state === 'failed') && (
          <button type="button" className="button-primary" onClick={() => on_download(offer)} disabled={busy}>
            {status.received > 0 ? t('reading.resume') : t('reading.downloadModel')}
          </button>
        )}
        {status.state !== 'done' && (running || status.received > 0) && (
          <button type="button" className="button-secondary" onClick={on_cancel} disabled={busy}>
            {t('reading.cancel')}
          </button>
        )}
      </div>
    </div>
  );
}

function OfferFacts({ offer }: { offer: ModelOffer }) {
  const { language, t } = useLanguage();
  const gigabytes = format_number(language, offer.memoryGb, { maximumFractionDigits: 1 });
  return (
    <dl className="settings-terms model-facts">
      <div>
        <dt>{t('reading.size')}</dt>
        <dd>{file_size_text(offer.sizeBytes, language)}</dd>
      </div>
      <div>
        <dt>{t('reading.downloadTime')}</dt>
        <dd>{duration_text(offer.sizeBytes / ASSUMED_BYTES_PER_SECOND, language)}</dd>
      </div>
      <div>
        <dt>{t('reading.memory')}</dt>
        <dd>{`${gigabytes} GB`}</dd>
      </div>
      {offer.secondsPerQuote !== null && (
        <div>
          <dt>{t('reading.perQuote')}</dt>
          <dd>{duration_text(offer.secondsPerQuote, language)}</dd>
        </div>
      )}
      <div>
        <dt>{t('reading.languages')}</dt>
        <dd>{languages_text(offer.languages, language)}</dd>
      </div>
      <div>
        <dt>{t('reading.licence')}</dt>
        <dd>{offer.licence}</dd>
      </div>
      <div>
        <dt>{t('reading.source')}</dt>
        <dd className="selectable settings-path">{offer.source || offer.url}</dd>
      </div>
    </dl>
  );
}

function Offer(props: OfferProps) {
  const { language, t } = useLanguage();
  const { offer, status, busy, on_download } = props;
  return (
    <li className="model-offer" data-testid="model-offer">
      <h4 className="model-offer-name">{offer.name}</h4>
      <OfferFacts offer={offer} />
      {status ? (
        <DownloadProgress {...props} status={status} />
      ) : (
        <div className="settings-actions">
          <button type="button" className="button-primary" onClick={() => on_download(offer)} disabled={busy}>
            {`${t('reading.downloadModel')} · ${file_size_text(offer.sizeBytes, language)}`}
          </button>
        </div>
      )}
    </li>
  );
}

/** The offers and the download; `on_finished` runs once a download has become the model in use. */
export function ModelOffersPart({ on_finished }: { on_finished: () => void }) {
  const { language, t } = useLanguage();
  const [offers, set_offers] = useState<ModelOffers | null>(null);
  const [status, set_status] = useState<DownloadStatus | null>(null);
  const [busy, set_busy] = useState(false);
  const [failure, set_failure] = useState('');
  const mounted = useRef(true);
  const finished_seen = useRef<string | null>(null);

  const take_status = useCallback(
    (next: DownloadStatus) => {
      if (!mounted.current) return;
      set_status(next);
      if (next.state === 'done' && next.file !== finished_seen.current) {
        finished_seen.current = next.file;
        on_finished();
      }
    },
    [on_finished],
  );

  useEffect(() => {
    mounted.current = true;
    void (async () => {
      try {
        const [list, current] = await Promise.all([
          invoke<ModelOffers>('model_offers'),
          invoke<DownloadStatus>('model_download_status'),
        ]);
        if (!mounted.current) return;
        set_offers(list);
        // A download finished in an earlier visit is no news now.
        if (current.state === 'done') finished_seen.current = current.file;
        set_status(current);
      } catch (reason) {
        if (mounted.current) set_failure(message_key_of(reason));
      }
    })();
    return () => {
      mounted.current = false;
    };
  }, []);

  // While the download runs, the page asks for its progress twice a second.
  const running = download_running(status);
  useEffect(() => {
    if (!running) return;
    const timer = window.setInterval(() => {
      invoke<DownloadStatus>('model_download_status').then(take_status, (reason: unknown) =>
        set_failure(message_key_of(reason)),
      );
    }, POLL_MILLISECONDS);
    return () => window.clearInterval(timer);
  }, [running, take_status]);

  const act = async (command: string, args: Record<string, unknown> = {}) => {
    set_busy(true);
    set_failure('');
    try {
      take_status(await invoke<DownloadStatus>(command, args));
    } catch (reason) {
      const key = message_key_of(reason);
      set_failure(key);
      // A refusal before the transfer began (no room on the disk) is in the status too.
      invoke<DownloadStatus>('model_download_status').then(take_status, () => {});
    } finally {
      if (mounted.current) set_busy(false);
    }
  };

  const handlers = {
    busy,
    on_download: (offer: ModelOffer) => void act('download_model', { url: offer.url }),
    on_pause: () => void act('pause_model_download'),
    on_cancel: () => void act('cancel_model_download'),
  };

  if (offers === null) {
    return failure ? (
      <p role="alert" className="settings-status settings-status-failed">
        {t(failure)}
      </p>
    ) : null;
  }
  const [recommended, ...others] = offers.offers;
  const shown_failure = failure !== '' && failure !== status?.failure ? failure : '';
  return (
    <div className="model-offers" data-testid="model-offers">
      {recommended ? (
        <>
          <h3>{t('reading.recommended')}</h3>
          <ul className="model-offer-list">
            <Offer offer={recommended} status={status_of_offer(status, recommended)} {...handlers} />
          </ul>
        </>
      ) : (
        <p data-testid="model-no-offers">{t('reading.noOffers')}</p>
      )}
      {shown_failure !== '' && (
        <p role="alert" className="settings-status settings-status-failed">
          {t(shown_failure)}
        </p>
      )}
      {others.length > 0 && (
        <details className="model-others" open={others.some((offer) => status_of_offer(status, offer)) || undefined}>
          <summary>{t('reading.otherModels')}</summary>
          <ul className="model-offer-list">
            {others.map((offer) => (
              <Offer key={offer.url} offer={offer} status={status_of_offer(status, offer)} {...handlers} />
            ))}
          </ul>
        </details>
      )}
      {offers.freeBytes !== null && (
        <p className="small-print" data-testid="model-free-space">
          {`${t('reading.freeSpace')}: ${file_size_text(offers.freeBytes, language)}`}
        </p>
      )}
      <p className="small-print">
        {`${t('reading.modelsFolder')} `}
        <span className="selectable settings-path">{offers.folder}</span>
      </p>
    </div>
  );
}
