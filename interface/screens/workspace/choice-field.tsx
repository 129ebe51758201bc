// A labelled drop-down of the comparison's controls: the unit and the currency the offers
// are compared in.

interface ChoiceFieldProps {
  label: string;
  value: string;
  choices: readonly string[];
  /** How a choice reads in the list; the choice itself when not given. */
  choiceText?: (choice: string) => string;
  onChoose: (choice: string) => void;
}

export function ChoiceField({ label, value, choices, choiceText = (choice) => choice, onChoose }: ChoiceFieldProps) {
  return (
    <label className="field">
      <span className="field-label">{label}</span>
      <select className="select-field" value={value} onChange={(event) => onChoose(event.currentTarget.value)}>
        {choices.map((choice) => (
          <option key={choice} value={choice}>
            {choiceText(choice)}
          </option>
        ))}
      </select>
    </label>
  );
}
