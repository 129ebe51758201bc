// The history page as the shell mounts it.
export { HistoryPage } from './history-page';
