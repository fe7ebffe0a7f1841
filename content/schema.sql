-- The tables of the shipped question database. Flags are 1 or 0; times are Unix seconds.

CREATE TABLE Pack (
    id             INTEGER PRIMARY KEY,
    languageId     INTEGER,
    name           TEXT,
    price          REAL,
    description    TEXT,
    isActive       BOOLEAN DEFAULT 0,
    codename       TEXT,
    selected       BOOLEAN DEFAULT 1,
    questionsCount INTEGER DEFAULT 0,
    useCount       INTEGER DEFAULT 0,
    updateAt       INTEGER DEFAULT 0
);

CREATE TABLE Question (
    id              INTEGER PRIMARY KEY,
    languageId      INTEGER,
    text            TEXT,
    correctAnswer   TEXT,
    difficultyLevel INTEGER,           -- 0 to 5
    pack1Id         INTEGER,
    pack2Id         INTEGER DEFAULT 0, -- 0 for none
    createdById     TEXT,
    updatedAt       INTEGER DEFAULT 0,
    answer2         TEXT,
    answer3         TEXT,
    answer4         TEXT,
    useCount        INTEGER DEFAULT 0,
    additionalInfo  TEXT,
    answerResult    INTEGER DEFAULT 0  -- 1 correct, -1 wrong or out of time, 0 never answered
);

-- A draw reads only its candidates, however many questions are stored.
CREATE INDEX QuestionByFirstPack ON Question (pack1Id, difficultyLevel, useCount);
CREATE INDEX QuestionBySecondPack ON Question (pack2Id, difficultyLevel, useCount);

CREATE TABLE QuestionFlagged (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    text         TEXT,
    questionId   INTEGER,
    state        INTEGER,
    rejectReason TEXT,
    serverId     INTEGER DEFAULT 0,
    playerId     TEXT,
    isClosed     BOOLEAN DEFAULT 0,
    type         INTEGER DEFAULT 0
);

CREATE TABLE QuestionSubmitted (
    id            INTEGER PRIMARY KEY AUTOINCREMENT,
    text          TEXT,
    correctAnswer TEXT,
    answer2       TEXT,
    answer3       TEXT,
    answer4       TEXT,
    playerId      TEXT,
    languageId    INTEGER,
    state         INTEGER,
    rejectReason  TEXT,
    serverId      INTEGER DEFAULT 0,
    isClosed      BOOLEAN DEFAULT 0
);

CREATE TABLE Challange (
    id             INTEGER PRIMARY KEY AUTOINCREMENT,
    questions      TEXT,
    answers        TEXT,
    helpId         INTEGER,
    state          INTEGER,
    floxId         TEXT,
    opponentId     TEXT,
    opponentAvatar TEXT,
    opponentName   TEXT,
    lastUpdateAt   INTEGER,
    isClosed       BOOLEAN NOT NULL DEFAULT 0,
    lastPokedAt    INTEGER
);

CREATE TABLE NG_Data (
    id    INTEGER PRIMARY KEY,
    name  TEXT,
    value TEXT
);

INSERT INTO NG_Data (id, name, value) VALUES (1, 'lastQuestionUpdate', '0');
