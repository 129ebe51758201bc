// Price series of one supplier's like offers and the change since the first price.
import type { PriceObservation, Trend } from './types';
import { cent_amount } from './rounding';
import { attributes_key, like_for_like_key } from './technical';
import { is_record } from './values';

// A price comes with the attributes kept at its save, or (saved by an earlier version)
// with its whole quote, from which they are read again.
function key_of(observation: PriceObservation): string | null {
  if (is_record(observation.attributes)) return attributes_key(observation.attributes);
  return is_record(observation.quote) ? like_for_like_key(observation.quote) : null;
}

/**
 * Groups the observations (oldest first) into series that agree on supplier,
 * product, currency, unit, quantity and like-for-like key; null agrees only with null.
 */
export function price_series(observations: readonly PriceObservation[]): PriceObservation[][] {
  const series = new Map<string, PriceObservation[]>();
  for (const observation of observations) {
    const group = JSON.stringify([
      observation.supplier ?? null,
      observation.product ?? null,
      observation.currency ?? null,
      observation.unit ?? null,
      observation.quantity ?? null,
      key_of(observation),
    ]);
    const members = series.get(group);
    if (members) members.push(observation);
    else series.set(group, [observation]);
  }
  return [...series.values()];
}

function set_and_equal(values: readonly unknown[]): boolean {
  return values.every((value) => value !== null && value !== undefined && value !== '' && value === values[0]);
}

/** True when every observation is of technically identical goods on identical terms. */
function like_for_like(series: readonly PriceObservation[]): boolean {
  if (series.length < 2) return false;
  const keys = series.map(key_of);
  return (
    set_and_equal(keys) &&
    set_and_equal(series.map((observation) => observation.currency)) &&
    set_and_equal(series.map((observation) => observation.unit)) &&
    set_and_equal(series.map((observation) => observation.product)) &&
    set_and_equal(series.map((observation) => observation.quantity))
  );
}

function price(observation: PriceObservation | undefined): number | null {
  const value = observation?.price;
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

/** First, previous and last price, and the percentage change when the series is like for like. */
export function trend(series: readonly PriceObservation[]): Trend {
  const first = price(series[0]);
  const last = price(series[series.length - 1]);
  const previous = series.length >= 2 ? price(series[series.length - 2]) : null;
  const change =
    like_for_like(series) && first !== null && last !== null && first > 0
      ? cent_amount((last / first - 1) * 100)
      : null;
  return { first, last, previous, change };
}
