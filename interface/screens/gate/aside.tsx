// The gate's side panel: the product, its promise, the step list and the version.

import { Mark } from '../frame/mark';
import { useTranslator } from '../language/language';
import { ONBOARDING_STEPS, step_number, type GateView, type OnboardingStep } from './gate-view';

export function GateAside({ view, version }: { view: GateView; version?: string }) {
  const t = useTranslator();
  const current = step_number(view);
  const title = (step: OnboardingStep) =>
    step === 'language'
      ? t('onboard.language')
      : step === 'account'
        ? t('onboard.account')
        : step === 'privacy'
          ? t('onboard.privacy')
          : t('onboard.finish');

  return (
    <aside className="gate-aside">
      <div className="gate-brand">
        <Mark size={44} label="Tendrix" />
        <h2 className="gate-product">Tendrix</h2>
        <p className="gate-subtitle">{t('onboard.subtitle')}</p>
      </div>
      <ol className="gate-steps">
        {ONBOARDING_STEPS.map((step, index) => {
          const number = index + 1;
          const state =
            current === undefined ? 'later' : number < current ? 'done' : number === current ? 'current' : 'later';
          return (
            <li
              key={step}
              className={`gate-step gate-step-${state}`}
              aria-current={state === 'current' ? 'step' : undefined}
            >
              <span className="gate-step-badge" aria-hidden="true">
                {state === 'done' ? '✓' : number}
              </span>
              <span className="gate-step-title">{title(step)}</span>
            </li>
          );
        })}
      </ol>
      <p className="gate-version">{version ? `Tendrix · ${version}` : 'Tendrix'}</p>
    </aside>
  );
}
