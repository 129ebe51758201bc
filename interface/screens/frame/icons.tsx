// The frame's line icons, drawn on a 24-unit grid with the current colour.

const common = {
  viewBox: '0 0 24 24',
  fill: 'none',
  stroke: 'currentColor',
  strokeWidth: 1.4,
  strokeLinecap: 'round' as const,
  strokeLinejoin: 'round' as const,
  'aria-hidden': true,
};

export function DashboardIcon() {
  return (
    <svg {...common} className="icon icon-dashboard">
      <rect className="tile tile-1" x="4" y="4" width="6.5" height="6.5" rx="1.8" />
      <rect className="tile tile-2" x="13.5" y="4" width="6.5" height="6.5" rx="1.8" />
      <rect className="tile tile-3" x="4" y="13.5" width="6.5" height="6.5" rx="1.8" />
      <rect className="tile tile-4" x="13.5" y="13.5" width="6.5" height="6.5" rx="1.8" />
    </svg>
  );
}

export function ComparisonsIcon() {
  return (
    <svg {...common} className="icon icon-comparisons">
      <rect x="3.5" y="5" width="17" height="14" rx="2" />
      <path d="M3.5 9.5h17" />
      <path className="column" d="M9.2 9.5V19 M14.8 9.5V19" />
    </svg>
  );
}

export function HistoryIcon() {
  return (
    <svg {...common} className="icon icon-history">
      <path d="M4.6 9.2A8 8 0 1 1 4 12" />
      <path d="M4.2 5v4.4h4.4" />
      <path className="hand" d="M12 8v4l2.8 1.8" />
    </svg>
  );
}

export function SettingsIcon() {
  return (
    <svg {...common} className="icon icon-settings">
      <path d="M4 7h16 M4 12h16 M4 17h16" opacity="0.45" />
      <g className="slider slider-1">
        <circle cx="9" cy="7" r="1.9" fill="currentColor" />
      </g>
      <g className="slider slider-2">
        <circle cx="15" cy="12" r="1.9" fill="currentColor" />
      </g>
      <g className="slider slider-3">
        <circle cx="8" cy="17" r="1.9" fill="currentColor" />
      </g>
    </svg>
  );
}

export function MenuIcon() {
  return (
    <svg {...common} className="icon icon-menu">
      <circle cx="8.5" cy="8.5" r="1.4" fill="currentColor" stroke="none" />
      <circle cx="15.5" cy="8.5" r="1.4" fill="currentColor" stroke="none" />
      <circle cx="8.5" cy="15.5" r="1.4" fill="currentColor" stroke="none" />
      <circle cx="15.5" cy="15.5" r="1.4" fill="currentColor" stroke="none" />
    </svg>
  );
}

export function SearchIcon() {
  return (
    <svg {...common} className="icon icon-search">
      <circle cx="10.5" cy="10.5" r="6" />
      <path d="M15 15l5 5" />
    </svg>
  );
}

export function PlusIcon() {
  return (
    <svg {...common} strokeWidth={1.6} className="icon icon-plus">
      <path d="M12 5v14 M5 12h14" />
    </svg>
  );
}
