// The core's message keys for a local model that is not there to read (none set up, or the
// chosen file gone), as opposed to one that failed: the screens tell the purchaser plainly
// that values were read from the document text alone and where to set a model up.

const MODEL_NOT_SET_UP: ReadonlySet<string> = new Set(['error.engineNotSetUp', 'error.engineModelGone']);

/** Whether an error key says that no model is set up, rather than that reading failed. */
export function model_not_set_up(key: unknown): key is string {
  return typeof key === 'string' && MODEL_NOT_SET_UP.has(key);
}
