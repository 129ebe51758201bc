// The layout of a split-group entry: English, Czech and German in the first row,
// Slovak, Italian and Spanish in the second.

export type FirstRow = readonly [english: string, czech: string, german: string];
export type SecondRow = readonly [slovak: string, italian: string, spanish: string];
export type SplitEntry = readonly [first: FirstRow, second: SecondRow];
export type SplitTable = Readonly<Record<string, SplitEntry>>;
