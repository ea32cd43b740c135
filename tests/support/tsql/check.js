// Checks statements as Transact-SQL that SQL Server 2012 runs: each is parsed with the T-SQL grammar of
// the ANTLR grammars collection, and its tokens are searched for the forms SQL Server 2012 lacks or that
// belong to SQLite alone (the embedded demo database would run them, the hospital's server would not):
// functions, words, operators and collations of SQLite or of later servers, Boolean words, double-quoted
// words, and calls with a number of arguments that only SQLite takes (LTRIM(x, ' '), MAX(a, b)).
//
// Input (the file named by the first argument): a JSON array of {"text": "...", "piece": false}. A piece
// is part of a statement the program composes; it is only searched, not parsed.
// Output (standard output): a JSON array with, for each input, the list of faults found (empty when none).
'use strict';

const fs = require('fs');
const { ANTLRInputStream, BailErrorStrategy, CommonTokenStream, ConsoleErrorListener, Token } = require('antlr4ts');
const { PredictionMode } = require('antlr4ts/atn/PredictionMode');
const { CaseChangingStream } = require('antlr4ts-sql/dist/src/models/CaseChangingStream');
const { TSqlLexer } = require('antlr4ts-sql/dist/src/grammar-output/tsql/TSqlLexer');
const { TSqlParser } = require('antlr4ts-sql/dist/src/grammar-output/tsql/TSqlParser');

// Functions the statements must not call, with why.
const FORBIDDEN_FUNCTIONS = new Map([
    ['TRIM', 'SQL Server 2017: use LTRIM(RTRIM(..))'],
    ['CONCAT', 'SQL Server 2012: join with +'],
    ['CONCAT_WS', 'SQL Server 2017: join with +'],
    ['FORMAT', 'SQL Server 2012, and slow: use CONVERT with a style'],
    ['STRING_AGG', 'SQL Server 2017'],
    ['STRING_SPLIT', 'SQL Server 2016'],
    ['TRANSLATE', 'SQL Server 2017'],
    ['GREATEST', 'SQL Server 2022'],
    ['LEAST', 'SQL Server 2022'],
    ['DATETRUNC', 'SQL Server 2022'],
    ['DATE_BUCKET', 'SQL Server 2022'],
    ['LENGTH', 'SQLite: use LEN'],
    ['IFNULL', 'SQLite: use ISNULL'],
    ['SUBSTR', 'SQLite: use SUBSTRING'],
    ['INSTR', 'SQLite: use CHARINDEX'],
    ['GROUP_CONCAT', 'SQLite'],
    ['STRFTIME', 'SQLite: use CONVERT'],
    ['JULIANDAY', 'SQLite: use DATEDIFF'],
    ['DATETIME', 'SQLite: use CONVERT(DATETIME, ..)'],
    ['DATE', 'SQLite: use CONVERT(DATE, ..)'],
    ['TIME', 'SQLite: use CONVERT(TIME, ..)'],
    ['UNIXEPOCH', 'SQLite: use DATEDIFF'],
    ['HEX', 'SQLite: use CONVERT(VARBINARY, ..)'],
    ['LAST_INSERT_ROWID', 'SQLite: use SCOPE_IDENTITY()'],
    ['CHANGES', 'SQLite: use @@ROWCOUNT'],
    ['PRINTF', 'SQLite'],
    ['TOTAL', 'SQLite: use SUM'],
    ['RANDOM', 'SQLite: use NEWID or RAND'],
    ['TYPEOF', 'SQLite'],
    ['TODATETIME', 'the embedded database\'s own function'],
    ['TSQL_LEFT', 'the embedded database\'s own function'],
    ['TSQL_RIGHT', 'the embedded database\'s own function'],
    ['TSQL_CONVERT', 'the embedded database\'s own function'],
]);

// Functions whose arguments SQLite counts otherwise than SQL Server: the least and most each takes.
const ARGUMENT_COUNTS = new Map([
    ['ROUND', [2, 3, 'SQL Server rounds to a given number of decimals: ROUND(x, 0)']],
    ['SUBSTRING', [3, 3, 'SQL Server needs the length too']],
    ['LEFT', [2, 2, '']],
    ['RIGHT', [2, 2, '']],
    ['ISNULL', [2, 2, '']],
    ['NULLIF', [2, 2, '']],
    ['LEN', [1, 1, '']],
    ['CHARINDEX', [2, 3, '']],
    ['REPLACE', [3, 3, '']],
    ['DATEADD', [3, 3, '']],
    ['DATEDIFF', [3, 3, '']],
    ['IIF', [3, 3, '']],
    ['MAX', [1, 1, 'the largest of several values is SQLite\'s: use CASE']],
    ['MIN', [1, 1, 'the least of several values is SQLite\'s: use CASE']],
    ['LTRIM', [1, 1, 'the characters to trim are SQLite\'s (SQL Server 2022): LTRIM trims blanks']],
    ['RTRIM', [1, 1, 'the characters to trim are SQLite\'s (SQL Server 2022): RTRIM trims blanks']],
    ['UPPER', [1, 1, '']],
    ['LOWER', [1, 1, '']],
    ['ABS', [1, 1, '']],
    ['SIGN', [1, 1, '']],
    ['CEILING', [1, 1, '']],
    ['FLOOR', [1, 1, '']],
    ['POWER', [2, 2, '']],
    ['SQRT', [1, 1, '']],
    ['SPACE', [1, 1, '']],
    ['REPLICATE', [2, 2, '']],
    ['REVERSE', [1, 1, '']],
    ['STUFF', [4, 4, '']],
    ['PATINDEX', [2, 2, '']],
    ['STR', [1, 3, '']],
    ['CHAR', [1, 1, 'a text of several character codes is SQLite\'s: join CHAR(..) + CHAR(..)']],
    ['NCHAR', [1, 1, '']],
    ['ASCII', [1, 1, '']],
    ['UNICODE', [1, 1, '']],
    ['ISNUMERIC', [1, 1, '']],
    ['ISDATE', [1, 1, '']],
    ['DATEPART', [2, 2, '']],
    ['DATENAME', [2, 2, '']],
    ['YEAR', [1, 1, '']],
    ['MONTH', [1, 1, '']],
    ['DAY', [1, 1, '']],
    ['GETDATE', [0, 0, '']],
    ['NEWID', [0, 0, '']],
    ['CONVERT', [2, 3, '']],
    ['QUOTENAME', [1, 2, '']],
    ['COALESCE', [2, Infinity, '']],
    ['COUNT', [1, 1, '']],
    ['SUM', [1, 1, '']],
    ['AVG', [1, 1, '']],
]);

// Words and operators of SQLite that Transact-SQL does not have.
const FORBIDDEN_WORDS = new Map([
    ['LIMIT', 'SQLite: use TOP'],
    ['GLOB', 'SQLite: use LIKE'],
    ['RETURNING', 'SQLite: use OUTPUT'],
    ['PRAGMA', 'SQLite'],
    ['AUTOINCREMENT', 'SQLite: use IDENTITY'],
    ['CONFLICT', 'SQLite'],
    ['NULLS', 'SQLite (NULLS FIRST, NULLS LAST): order NULLs with CASE'],
    ['REGEXP', 'SQLite'],
    ['ROWID', 'SQLite\'s hidden column'],
    ['_ROWID_', 'SQLite\'s hidden column'],
    ['OID', 'SQLite\'s hidden column'],
    ['NOTNULL', 'SQLite: use IS NOT NULL'],
    ['ATTACH', 'SQLite'],
    ['DETACH', 'SQLite'],
    ['VACUUM', 'SQLite'],
    ['CURRENT_DATE', 'SQLite: use CONVERT(DATE, GETDATE())'],
    ['CURRENT_TIME', 'SQLite: use CONVERT(TIME, GETDATE())'],
]);

// SQLite's collations, named after COLLATE.
const SQLITE_COLLATIONS = new Set(['NOCASE', 'BINARY', 'RTRIM']);

function tokensOf(text, errors) {
    const lexer = new TSqlLexer(new CaseChangingStream(new ANTLRInputStream(text), true));
    lexer.removeErrorListener(ConsoleErrorListener.INSTANCE);
    lexer.addErrorListener({ syntaxError: (r, s, line, col, msg) => errors.push(`${line}:${col} ${msg}`) });
    return new CommonTokenStream(lexer);
}

// How many arguments the call whose "(" is tokens[open] has; -1 when its ")" is not there.
function argumentCount(tokens, open) {
    let depth = 0;
    let commas = 0;
    for (let j = open; j < tokens.length; ++j) {
        const type = tokens[j].type;
        if (type === TSqlLexer.LR_BRACKET)
            ++depth;
        else if (type === TSqlLexer.RR_BRACKET && --depth === 0)
            return j === open + 1 ? 0 : commas + 1;
        else if (type === TSqlLexer.COMMA && depth === 1)
            ++commas;
    }
    return -1;
}

function searchTokens(text, stream, errors) {
    stream.fill();
    const tokens = stream.getTokens().filter(t => t.channel === Token.DEFAULT_CHANNEL && t.type !== Token.EOF);
    const spelling = t => text.substring(t.startIndex, t.stopIndex + 1);
    tokens.forEach((t, i) => {
        const spelled = spelling(t);
        const word = spelled.toUpperCase();
        const next = tokens[i + 1];
        const previous = tokens[i - 1];
        const at = `${t.line}:${t.charPositionInLine}`;
        // A name after a dot is a column's or a table's, and a word after AS or CONVERT( a data type.
        const named = previous && previous.type === TSqlLexer.DOT;
        const typed = previous && (spelling(previous).toUpperCase() === 'AS'
            || (previous.type === TSqlLexer.LR_BRACKET && tokens[i - 2] && /^(TRY_)?CONVERT$/i.test(spelling(tokens[i - 2]))));
        if (t.type === TSqlLexer.DOUBLE_BAR)
            errors.push(`${at} "||" joins texts in SQLite only: use +`);
        if (t.type === TSqlLexer.DOUBLE_QUOTE_ID)
            errors.push(`${at} ${spelled}: SQLite takes a double-quoted word for a text where no column has its name: quote texts with ' and names with [ ]`);
        if ((word === 'TRUE' || word === 'FALSE') && !named)
            errors.push(`${at} ${spelled}: SQLite's; SQL Server has no Boolean values: use 1 or 0`);
        if (next && next.type === TSqlLexer.LR_BRACKET && !named && !typed) {
            if (FORBIDDEN_FUNCTIONS.has(word))
                errors.push(`${at} ${spelled}(): ${FORBIDDEN_FUNCTIONS.get(word)}`);
            const counts = ARGUMENT_COUNTS.get(word);
            const count = counts ? argumentCount(tokens, i + 1) : -1;
            if (counts && count >= 0 && (count < counts[0] || count > counts[1]))
                errors.push(`${at} ${spelled}() with ${count} argument(s): SQL Server takes ${counts[0] === counts[1] ? counts[0] : `${counts[0]} to ${counts[1]}`}`
                    + (counts[2] ? `; ${counts[2]}` : ''));
        }
        if (FORBIDDEN_WORDS.has(word) && !named)
            errors.push(`${at} ${spelled}: ${FORBIDDEN_WORDS.get(word)}`);
        // ISNULL is a function on SQL Server, never the operator "x ISNULL" of SQLite.
        if (word === 'ISNULL' && !named && !(next && next.type === TSqlLexer.LR_BRACKET))
            errors.push(`${at} ${spelled} without its arguments: SQLite's operator; use IS NULL`);
        if (previous && spelling(previous).toUpperCase() === 'COLLATE' && SQLITE_COLLATIONS.has(word))
            errors.push(`${at} COLLATE ${spelled}: SQLite's collation`);
        // INSERT OR REPLACE, INSERT OR IGNORE and REPLACE INTO are SQLite's.
        if (word === 'OR' && previous && spelling(previous).toUpperCase() === 'INSERT')
            errors.push(`${at} INSERT OR ..: SQLite; use MERGE or an UPDATE then an INSERT`);
        if (word === 'REPLACE' && next && spelling(next).toUpperCase() === 'INTO')
            errors.push(`${at} REPLACE INTO: SQLite; use MERGE or an UPDATE then an INSERT`);
        // "==" compares in SQLite only.
        if (t.type === TSqlLexer.EQUAL && next && next.type === TSqlLexer.EQUAL && next.startIndex === t.stopIndex + 1)
            errors.push(`${at} "==": SQLite's; use =`);
    });
}

// Parses the whole stream; with no report function, stops at the first fault and answers false.
function parses(stream, mode, report) {
    const parser = new TSqlParser(stream);
    parser.interpreter.setPredictionMode(mode);
    parser.removeErrorListener(ConsoleErrorListener.INSTANCE);
    if (report) {
        parser.addErrorListener({ syntaxError: (r, s, line, col, msg) => report(line, col, msg) });
    } else {
        parser.errorHandler = new BailErrorStrategy();
    }
    try {
        parser.tsql_file();
        return true;
    } catch (e) {
        if (report)
            throw e;
        return false;
    }
}

function check({ text, piece }) {
    const errors = [];
    const stream = tokensOf(text, errors);
    if (!piece && !parses(stream, PredictionMode.SLL, null)) {
        // The fast prediction gives up on some valid statements; the full one decides, and says where.
        stream.seek(0);
        parses(stream, PredictionMode.LL, (line, col, msg) => errors.push(`${line}:${col} ${msg.slice(0, 200)}`));
    }
    stream.seek(0);
    searchTokens(text, stream, errors);
    return errors;
}

const input = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
process.stdout.write(JSON.stringify(input.map(check)));
