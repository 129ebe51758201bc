// The name offered in the save dialog: the comparison's title and the day, made
// safe as one file name on every desktop.

export function export_file_name(
  title: string,
  fallback: string,
  today: string,
  extension: 'pdf' | 'csv' | 'xlsx',
): string {
  const cleaned = title
    // Separators, characters other systems refuse, and control characters.
    .replace(/[/\\:*?"<>|\u0000-\u001f\u007f]/g, ' ')
    .replace(/\.{2,}/g, '.')
    .replace(/\s+/g, ' ')
    .trim()
    .replace(/^[.\s]+/, '')
    .slice(0, 120)
    .trim();
  return `${cleaned || fallback} ${today}.${extension}`;
}
