/*
 * Holds the database layout twice: whole, for a new file, and as steps that bring an older file to
 * the same layout. Storage picks between them by the file's `user_version`, and runs either inside
 * one transaction, so a step that fails leaves the file as it was. Both must end in the same
 * tables, column order and indexes, because statements without a column list, such as those that
 * write Poke and SocialLink, depend on the number and order of columns. SQLite treats NULLs in a
 * unique index as distinct, so players without an `authId` do not clash in PlayerByLogin.
 */
#pragma once

#include <array>

namespace server {

// Raise this with every change of layout, and with it change SCHEMA and append one entry to
// UPGRADES. The array takes its size from this number, but an entry left out still compiles, as a
// null pointer. A file at version 2 runs the entries at index 1 and 2 and ends at 4; one with a
// higher number than this is refused, and 0, which SQLite gives a new file, gets SCHEMA. Entries
// that files have already been through must stay as they are, since those files never run them
// again. A NOT NULL column added by an upgrade needs a default for the rows already there.
inline constexpr int SCHEMA_VERSION = 4;

/// The tables of a new database. Times are Unix seconds. A column named ...Hash holds the SHA-256 of a secret, which
/// itself is never stored; `storedBy` is such a hash of the installation that wrote a record last, whose allowance the
/// record's `size` in bytes counts against. A column added by an upgrade comes last, as it does in an upgraded file.
inline constexpr const char* SCHEMA = R"sql(
CREATE TABLE Setting(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;

-- The catalogue. A deleted question keeps its row, so that updates can report it and open challenges can show it.
CREATE TABLE Pack(
    edition TEXT, id INTEGER, codename TEXT, name TEXT, description TEXT, price REAL,
    PRIMARY KEY(edition, id)) WITHOUT ROWID;
CREATE TABLE Question(
    edition TEXT, id INTEGER, text TEXT, correctAnswer TEXT, answer2 TEXT, answer3 TEXT, answer4 TEXT,
    difficultyLevel INTEGER, additionalInfo TEXT, pack1Id INTEGER, pack2Id INTEGER, createdById TEXT,
    updatedAt INTEGER, deleted INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(edition, id));
-- Every pack that a question is or was in. The two flags mark news that no update has fetched yet.
CREATE TABLE PackEntry(
    edition TEXT, packId INTEGER, questionId INTEGER, addedAt INTEGER, unsentAddition INTEGER, unsentChange INTEGER,
    PRIMARY KEY(edition, packId, questionId)) WITHOUT ROWID;
CREATE INDEX PackEntryByQuestion ON PackEntry(edition, questionId);
CREATE TABLE Usage(
    edition TEXT, questionId INTEGER, answered INTEGER NOT NULL DEFAULT 0, correct INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(edition, questionId)) WITHOUT ROWID;

-- Contributions. A state is 'waiting', 'accepted' or 'rejected'.
CREATE TABLE Submission(
    id INTEGER PRIMARY KEY, edition TEXT, playerId TEXT, languageId INTEGER,
    text TEXT, correctAnswer TEXT, answer2 TEXT, answer3 TEXT, answer4 TEXT,
    state TEXT NOT NULL DEFAULT 'waiting', rejectReason TEXT, isClosed INTEGER NOT NULL DEFAULT 0);
CREATE INDEX SubmissionByPlayer ON Submission(playerId);
CREATE INDEX SubmissionByState ON Submission(state, edition);
CREATE TABLE Flag(
    id INTEGER PRIMARY KEY, edition TEXT, playerId TEXT, questionId INTEGER, type INTEGER, text TEXT,
    state TEXT NOT NULL DEFAULT 'waiting', rejectReason TEXT, isClosed INTEGER NOT NULL DEFAULT 0);
CREATE INDEX FlagByPlayer ON Flag(playerId);
CREATE TABLE Vote(
    submissionId INTEGER, playerId TEXT, type TEXT, altText TEXT, PRIMARY KEY(submissionId, playerId)) WITHOUT ROWID;
CREATE TABLE LastHandout(playerId TEXT PRIMARY KEY, submissionId INTEGER, handedAt INTEGER) WITHOUT ROWID;

-- What the game server knows of players.
CREATE TABLE Roster(
    playerId TEXT PRIMARY KEY, banned INTEGER NOT NULL DEFAULT 0, waitingChallenges INTEGER NOT NULL DEFAULT 0)
    WITHOUT ROWID;
CREATE TABLE SocialLink(socialId TEXT, edition TEXT, playerId TEXT, PRIMARY KEY(socialId, edition)) WITHOUT ROWID;
-- A device's `registration` orders the registrations of its player, the newest highest.
CREATE TABLE PushDevice(tokenHash TEXT PRIMARY KEY, playerId TEXT, registration INTEGER NOT NULL DEFAULT 0)
    WITHOUT ROWID;
CREATE INDEX PushDeviceByPlayer ON PushDevice(playerId);
CREATE TABLE Notification(id INTEGER PRIMARY KEY, tokenHash TEXT, payload TEXT);
CREATE INDEX NotificationByDevice ON Notification(tokenHash);
-- The last time that one player poked another.
CREATE TABLE Poke(callerId TEXT, playerId TEXT, pokedAt INTEGER, PRIMARY KEY(callerId, playerId)) WITHOUT ROWID;

-- The backend. `fields` is the JSON of a record's own fields; a destroyed challenge keeps its row without them. A
-- challenge is `unannounced` from its hand-over until its writer has notified its owner of it.
CREATE TABLE Player(
    id TEXT PRIMARY KEY, edition TEXT, authType TEXT NOT NULL DEFAULT 'guest', authId TEXT, fields TEXT,
    storedBy TEXT, size INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX PlayerByLogin ON Player(edition, authId, authType);
CREATE INDEX PlayerByStorer ON Player(storedBy, size);
CREATE TABLE Access(sessionHash TEXT, playerId TEXT, PRIMARY KEY(sessionHash, playerId)) WITHOUT ROWID;
CREATE TABLE Session(sessionHash TEXT PRIMARY KEY, currentPlayerId TEXT) WITHOUT ROWID;
CREATE TABLE Challenge(
    id TEXT PRIMARY KEY, creatorId TEXT, opponentId TEXT, ownerId TEXT, writerId TEXT, fields TEXT,
    deleted INTEGER NOT NULL DEFAULT 0, updatedAt INTEGER, storedBy TEXT, size INTEGER NOT NULL DEFAULT 0,
    unannounced INTEGER NOT NULL DEFAULT 0);
CREATE INDEX ChallengeByOwner ON Challenge(ownerId);
CREATE INDEX ChallengeByPlayers ON Challenge(creatorId, opponentId);
CREATE INDEX ChallengeByStorer ON Challenge(storedBy, size);
-- A link's `address` is the one that its confirmation logs in with; `mailbox` is the form that the bounds of mail count.
CREATE TABLE LoginLink(
    secretHash TEXT PRIMARY KEY, sessionHash TEXT, address TEXT, expiresAt INTEGER, mailbox TEXT) WITHOUT ROWID;
CREATE INDEX LoginLinkByAddress ON LoginLink(address);
CREATE INDEX LoginLinkByMailbox ON LoginLink(mailbox);
CREATE INDEX LoginLinkBySession ON LoginLink(sessionHash);
CREATE TABLE ConfirmedAddress(sessionHash TEXT, address TEXT, PRIMARY KEY(sessionHash, address)) WITHOUT ROWID;
CREATE TABLE Log(
    id INTEGER PRIMARY KEY, loggedAt INTEGER, playerId TEXT, appVersion TEXT, kind TEXT, text TEXT, properties TEXT,
    sessionHash TEXT);
CREATE INDEX LogBySession ON Log(sessionHash);

-- The social network.
CREATE TABLE SocialAccount(id TEXT PRIMARY KEY, tokenHash TEXT UNIQUE, name TEXT);
CREATE TABLE SocialPost(id INTEGER PRIMARY KEY, accountId TEXT, kind TEXT, content TEXT, postedAt INTEGER);
CREATE INDEX SocialPostByAccount ON SocialPost(accountId);
)sql";

/// What turns a database of each earlier version into one of the next: the first entry upgrades version 1. Records
/// written before allowances were kept count against nobody. Storage fills in what an upgrade's SQL cannot.
inline constexpr std::array<const char*, SCHEMA_VERSION - 1> UPGRADES{
    R"sql(
CREATE TABLE Poke(callerId TEXT, playerId TEXT, pokedAt INTEGER, PRIMARY KEY(callerId, playerId)) WITHOUT ROWID;
ALTER TABLE Player ADD COLUMN storedBy TEXT;
ALTER TABLE Player ADD COLUMN size INTEGER NOT NULL DEFAULT 0;
CREATE INDEX PlayerByStorer ON Player(storedBy, size);
ALTER TABLE Challenge ADD COLUMN storedBy TEXT;
ALTER TABLE Challenge ADD COLUMN size INTEGER NOT NULL DEFAULT 0;
CREATE INDEX ChallengeByPlayers ON Challenge(creatorId, opponentId);
CREATE INDEX ChallengeByStorer ON Challenge(storedBy, size);
CREATE INDEX LoginLinkByAddress ON LoginLink(address);
ALTER TABLE Log ADD COLUMN sessionHash TEXT;
CREATE INDEX LogBySession ON Log(sessionHash);
)sql",
    R"sql(
CREATE INDEX SocialPostByAccount ON SocialPost(accountId);
)sql",
    R"sql(
ALTER TABLE PushDevice ADD COLUMN registration INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Challenge ADD COLUMN unannounced INTEGER NOT NULL DEFAULT 0;
ALTER TABLE LoginLink ADD COLUMN mailbox TEXT;
CREATE INDEX LoginLinkByMailbox ON LoginLink(mailbox);
CREATE INDEX LoginLinkBySession ON LoginLink(sessionHash);
)sql",
};

} // namespace server
