// Finds the catalogue keys that a source file uses, so a check can catch a mistyped
// key before a user sees it shown bare. A key counts as used when it is
//   - the literal first argument of a call to `t(…)`, `translate(…)` or `counted(…)` (also
//     as a member, `language.t(…)`), or a literal branch of `?:`, `??` or `||` there;
//   - the literal second argument of `text_of(language, …)` or `count_text(language, …)`;
//   - any string literal shaped like a message key of one of the catalogue's groups,
//     such as 'risk.fx' or 'missing.price' in the analysis results.
// A template with substitutions at a translating call (`t(\`brief.spec.${match}\`)`)
// yields its fixed start, which must begin some key.

import ts from 'typescript';

type KeyUseKind = 'call' | 'literal' | 'prefix';

export interface KeyUse {
  readonly key: string;
  readonly kind: KeyUseKind;
  readonly line: number;
}

const translating_calls = new Set(['t', 'translate', 'counted']);
const message_key_shape = /^([a-z]+)\.[a-z][A-Za-z]*(\.[a-z][A-Za-z]*)?$/;

function called_name(call: ts.CallExpression): string | null {
  const callee = call.expression;
  if (ts.isIdentifier(callee)) return callee.text;
  if (ts.isPropertyAccessExpression(callee)) return callee.name.text;
  return null;
}

export function key_uses(file_name: string, source: string, group_words: ReadonlySet<string>): KeyUse[] {
  const kind = file_name.endsWith('.tsx') ? ts.ScriptKind.TSX : ts.ScriptKind.TS;
  const file = ts.createSourceFile(file_name, source, ts.ScriptTarget.Latest, false, kind);
  const uses: KeyUse[] = [];
  const line_of = (node: ts.Node) => file.getLineAndCharacterOfPosition(node.getStart(file)).line + 1;

  const key_argument = (argument: ts.Expression | undefined): void => {
    if (!argument) return;
    if (ts.isStringLiteral(argument) || ts.isNoSubstitutionTemplateLiteral(argument)) {
      uses.push({ key: argument.text, kind: 'call', line: line_of(argument) });
    } else if (ts.isTemplateExpression(argument)) {
      if (argument.head.text !== '') uses.push({ key: argument.head.text, kind: 'prefix', line: line_of(argument) });
    } else if (ts.isParenthesizedExpression(argument)) {
      key_argument(argument.expression);
    } else if (ts.isConditionalExpression(argument)) {
      key_argument(argument.whenTrue);
      key_argument(argument.whenFalse);
    } else if (
      ts.isBinaryExpression(argument) &&
      (argument.operatorToken.kind === ts.SyntaxKind.QuestionQuestionToken ||
        argument.operatorToken.kind === ts.SyntaxKind.BarBarToken)
    ) {
      key_argument(argument.left);
      key_argument(argument.right);
    }
  };

  const visit = (node: ts.Node): void => {
    if (ts.isCallExpression(node)) {
      const name = called_name(node);
      if (name !== null && translating_calls.has(name)) key_argument(node.arguments[0]);
      else if (name === 'text_of' || name === 'count_text') key_argument(node.arguments[1]);
    }
    if (ts.isStringLiteral(node) || ts.isNoSubstitutionTemplateLiteral(node)) {
      const shape = message_key_shape.exec(node.text);
      if (shape && group_words.has(shape[1]!)) uses.push({ key: node.text, kind: 'literal', line: line_of(node) });
    }
    ts.forEachChild(node, visit);
  };
  visit(file);
  return uses;
}
