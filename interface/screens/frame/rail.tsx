// The navigation rail: collapsed by default, and then out of reach for keyboard and
// assistive technology alike.

import type { ReactNode } from 'react';
import { Mark } from './mark';
import { useTranslator } from '../language/language';
import { ComparisonsIcon, DashboardIcon, HistoryIcon, SettingsIcon } from './icons';
import type { Page } from './frame-state';

interface RailItem {
  label: string;
  icon: ReactNode;
  opens: Page;
  currentOn: readonly Page[];
}

interface NavigationRailProps {
  id: string;
  expanded: boolean;
  page: Page;
  busy: boolean;
  onOpen: (page: Page) => void;
}

export function NavigationRail({ id, expanded, page, busy, onOpen }: NavigationRailProps) {
  const t = useTranslator();
  const items: RailItem[] = [
    { label: t('Dashboard'), icon: <DashboardIcon />, opens: 'Dashboard', currentOn: ['Dashboard'] },
    // The saved comparisons are listed on History; a new one starts from its own button there and on the dashboard.
    {
      label: t('Comparisons'),
      icon: <ComparisonsIcon />,
      opens: 'History',
      currentOn: ['New comparison', 'Result'],
    },
    { label: t('History'), icon: <HistoryIcon />, opens: 'History', currentOn: ['History'] },
    { label: t('Settings'), icon: <SettingsIcon />, opens: 'Settings', currentOn: ['Settings'] },
  ];

  return (
    <nav id={id} className={expanded ? 'rail rail-expanded' : 'rail'} aria-hidden={!expanded} inert={!expanded}>
      <div className="rail-inner">
        <Mark size={30} className="rail-mark" />
        <ul className="rail-list">
          {items.map((item) => {
            const current = item.currentOn.includes(page);
            return (
              <li key={item.label}>
                <button
                  type="button"
                  className={current ? 'rail-item rail-item-current' : 'rail-item'}
                  aria-label={item.label}
                  aria-current={current ? 'page' : undefined}
                  disabled={busy}
                  onClick={() => onOpen(item.opens)}
                >
                  {item.icon}
                  <span>{item.label}</span>
                </button>
              </li>
            );
          })}
        </ul>
        <span className="status-dot rail-status" title={t('Local workspace')} />
      </div>
    </nav>
  );
}
