// The supplier price history: one card per series of like price observations, with the
// last and previous price and, for like-for-like series, the change since the first.

import { memo, useMemo } from 'react';
import { price_series, trend, type PriceObservation } from '../../analysis';
import { format_date, format_number, moment_of_seconds, translator, type Language } from '../../catalogue';
import { display_unit } from '../../intake';
import { change_text } from './trend-text';

const PRICE_DIGITS = { maximumFractionDigits: 6 };

interface PriceTrendsProps {
  observations: readonly PriceObservation[];
  language: Language;
  /** hidden while a search is typed; kept so that clearing the search need not group the prices again */
  hidden: boolean;
}

export const PriceTrends = memo(function PriceTrends({ observations, language, hidden }: PriceTrendsProps) {
  const t = translator(language);
  const series = useMemo(() => price_series(observations), [observations]);
  return (
    <section className="history-trends" aria-labelledby="history-trends-heading" hidden={hidden}>
      <h2 id="history-trends-heading">{t('supplier.history')}</h2>
      {series.length === 0 && <p className="small-print history-trends-empty">{t('supplier.empty')}</p>}
      {series.map((members, position) => (
        <TrendCard key={position} series={members} language={language} />
      ))}
    </section>
  );
});

function text_or_dash(value: string | null | undefined): string {
  return typeof value === 'string' && value !== '' ? value : '—';
}

// Memoised: a card reads every quote of its series for the like-for-like test, and
// hiding the cards while a search is typed must not read them all again.
const TrendCard = memo(function TrendCard({
  series,
  language,
}: {
  series: readonly PriceObservation[];
  language: Language;
}) {
  const t = translator(language);
  const figures = trend(series);
  const first = series[0];
  const last = series[series.length - 1];
  const price = (value: number | null) => (value === null ? '—' : format_number(language, value, PRICE_DIGITS));
  // An entered price says so, as it does on the result page.
  const marked = (observation: PriceObservation) =>
    observation.entered === true
      ? `${price(observation.price)} (${t('correction.entered')})`
      : price(observation.price);
  const quantity = typeof first.quantity === 'number' ? format_number(language, first.quantity) : '—';
  const unit = typeof first.unit === 'string' && first.unit !== '' ? display_unit(first.unit) : '—';
  const supplier = text_or_dash(first.supplier);
  const change =
    figures.change === null
      ? t('supplier.incomparable')
      : change_text(figures.change, (value) => format_number(language, value, { maximumFractionDigits: 2 }));
  const change_tone =
    figures.change === null
      ? 'history-change-none'
      : figures.change > 0
        ? 'history-change-rise'
        : figures.change < 0
          ? 'history-change-fall'
          : 'history-change-flat';

  return (
    <article className="history-trend" aria-label={supplier}>
      <div className="history-trend-offer">
        <h3>{supplier}</h3>
        <p className="small-print">
          {text_or_dash(first.product)} · {text_or_dash(first.currency)}/{unit} · {quantity}
        </p>
      </div>
      <div className="history-trend-figure">
        <span className="history-trend-label">{t('supplier.last')}</span>
        <span className="history-trend-value">{price(figures.last)}</span>
        {last.entered === true && <span className="small-print">{t('correction.enteredHint')}</span>}
        <span className="small-print">
          {typeof last.timestamp === 'number' ? format_date(language, moment_of_seconds(last.timestamp)) : '—'}
        </span>
      </div>
      <div className="history-trend-figure">
        <span className="history-trend-label">{t('supplier.previous')}</span>
        <span className="history-trend-value">{price(figures.previous)}</span>
      </div>
      <div className="history-trend-figure">
        <span className="history-trend-label">{t('supplier.priceTrend')}</span>
        <span className={`history-trend-change ${change_tone}`}>{change}</span>
        <span className="small-print history-trend-prices">{series.map(marked).join(' → ')}</span>
      </div>
    </article>
  );
});
