// Checks statements as Transact-SQL that SQL Server 2012 runs: each is parsed with the T-SQL grammar of
// the ANTLR grammars collection, and its tokens are searched for the forms SQL Server 2012 lacks or that
// belong to SQLite alone (the embedded demo database would run them, the hospital's server would not).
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
    ['IFNULL', 'SQLite: use ISNULL'],
    ['SUBSTR', 'SQLite: use SUBSTRING'],
    ['INSTR', 'SQLite: use CHARINDEX'],
    ['GROUP_CONCAT', 'SQLite'],
    ['STRFTIME', 'SQLite: use CONVERT'],
    ['JULIANDAY', 'SQLite: use DATEDIFF'],
    ['DATETIME', 'SQLite: use CONVERT(DATETIME, ..)'],
    ['DATE', 'SQLite: use CONVERT(DATE, ..)'],
    ['PRINTF', 'SQLite'],
    ['TOTAL', 'SQLite: use SUM'],
    ['RANDOM', 'SQLite: use NEWID or RAND'],
    ['TYPEOF', 'SQLite'],
    ['TODATETIME', 'the embedded database\'s own function'],
    ['TSQL_LEFT', 'the embedded database\'s own function'],
    ['TSQL_RIGHT', 'the embedded database\'s own function'],
    ['TSQL_CONVERT', 'the embedded database\'s own function'],
]);

// Words and operators of SQLite that Transact-SQL does not have.
const FORBIDDEN_WORDS = new Map([
    ['LIMIT', 'SQLite: use TOP'],
    ['GLOB', 'SQLite: use LIKE'],
    ['RETURNING', 'SQLite: use OUTPUT'],
    ['PRAGMA', 'SQLite'],
    ['AUTOINCREMENT', 'SQLite: use IDENTITY'],
    ['CONFLICT', 'SQLite'],
]);

function tokensOf(text, errors) {
    const lexer = new TSqlLexer(new CaseChangingStream(new ANTLRInputStream(text), true));
    lexer.removeErrorListener(ConsoleErrorListener.INSTANCE);
    lexer.addErrorListener({ syntaxError: (r, s, line, col, msg) => errors.push(`${line}:${col} ${msg}`) });
    return new CommonTokenStream(lexer);
}

function searchTokens(text, stream, errors) {
    stream.fill();
    const tokens = stream.getTokens().filter(t => t.channel === Token.DEFAULT_CHANNEL && t.type !== Token.EOF);
    tokens.forEach((t, i) => {
        const spelled = text.substring(t.startIndex, t.stopIndex + 1);
        const word = spelled.toUpperCase();
        const next = tokens[i + 1];
        const previous = tokens[i - 1];
        if (t.type === TSqlLexer.DOUBLE_BAR)
            errors.push(`${t.line}:${t.charPositionInLine} "||" joins texts in SQLite only: use +`);
        if (next && next.type === TSqlLexer.LR_BRACKET && FORBIDDEN_FUNCTIONS.has(word)
            && !(previous && previous.type === TSqlLexer.DOT))
            errors.push(`${t.line}:${t.charPositionInLine} ${spelled}(): ${FORBIDDEN_FUNCTIONS.get(word)}`);
        if (FORBIDDEN_WORDS.has(word))
            errors.push(`${t.line}:${t.charPositionInLine} ${spelled}: ${FORBIDDEN_WORDS.get(word)}`);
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
