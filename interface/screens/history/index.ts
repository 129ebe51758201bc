// The history page as the frame mounts it.
export { HistoryPage } from './history-page';
