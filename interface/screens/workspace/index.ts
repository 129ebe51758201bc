// The comparison workspace as the frame and the history page use it.
export { WorkspaceProvider, useOpenComparison, useWorkspace, useWorkspaceState } from './context';
export { NewComparisonPage } from './new-comparison';
export { ResultPage } from './result-page';
