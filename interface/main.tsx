import { invoke } from './platform';

const root = document.getElementById('root');
invoke<unknown>('desktop_state', {}).then(
  (state) => { if (root) root.textContent = JSON.stringify(state); },
  (error: unknown) => { if (root) root.textContent = String(error); },
);
