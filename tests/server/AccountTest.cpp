/*
 * Tests a running server over HTTP: who may read and write a player, how a mailed link or a social
 * key logs an installation in, and how opponents and notifications are found. A mail login takes
 * three steps, joined in logIn: the installation asks and gets 403 with mailSent, the button on
 * the linked page is pressed, and the same installation asks again and gets its player.
 * requestLink deletes the mail it reads from the outbox, so the next call finds its own. Time is
 * moved by hand through now to let links and limits expire.
 */
#include "engine/runtime/Files.h"
#include "server/mail/LoginTexts.h"
#include "tests/server/ServerTest.h"
#include "tests/support/PageForm.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace server::test {

using testing::HasSubstr;
using testing::Not;

class AccountTest : public ServerTest {
protected:
    /// Asks for a login mail and takes the link out of the outbox.
    std::string requestLink(const Device& device, const std::string& address) {
        // 403 is the normal answer at this point: the installation is not logged in yet, and
        // mailSent says that a link is on its way.
        const Reply reply = device.post("/login/email", {{"address", address}});
        EXPECT_EQ(reply.status, 403);
        EXPECT_EQ(reply.json()["mailSent"], true);

        const std::filesystem::directory_iterator mails(options.dataDir / "outbox");
        // A default-constructed iterator marks the end, so equality means that the folder is
        // empty.
        if (mails == std::filesystem::directory_iterator()) {
            ADD_FAILURE() << "no mail went to " << address;
            return {};
        }
        // Directory order is unspecified, so this is the right mail only while it is the sole one
        // there. A test that asks for a login without this method leaves its mail behind unless it
        // deletes the file itself.
        const std::filesystem::path file = *mails;
        const std::string mail = engine::readFile(file).value();
        std::filesystem::remove(file);
        const std::string headers = mail.substr(0, mail.find("\n\n"));
        // char can be signed, and a byte from 0x80 up would then be negative and pass the
        // comparison without the cast.
        EXPECT_TRUE(std::ranges::all_of(headers, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
            << headers;
        // The result starts after the server's own address and ends with the line, such as
        // /confirm/cz/ followed by the secret. This is the path that open expects.
        const std::size_t start = mail.find(companion->url()) + companion->url().size();
        return mail.substr(start, mail.find('\n', start) - start);
    }

    // The request comes from a caller of its own and not from the device that asked, as when the
    // mail is read somewhere else.
    Reply open(const std::string& link) const { return Caller{companion->url(), ""}.get(link); }

    /// Sends the form of a link's page as a browser would.
    Reply submit(const support::FormSubmission& form) const {
        EXPECT_EQ(form.method, "post");
        EXPECT_TRUE(form.action.starts_with(companion->url())) << form.action;
        return Caller{companion->url(), ""}.send("POST", form.action.substr(companion->url().size()), form.body);
    }

    /// Opens the link and presses the button on its page.
    Reply press(const std::string& link) const {
        const Reply page = open(link);
        EXPECT_EQ(page.status, 200);
        const auto form = support::readForm(page.body);
        if (!form) {
            ADD_FAILURE() << "no form on " << page.body;
            return {};
        }
        return submit(*form);
    }

    // Both requests have to come from the same device, because a pressed link logs in only the
    // installation that asked for it.
    Json logIn(const Device& device, const std::string& address) {
        EXPECT_EQ(press(requestLink(device, address)).status, 200);
        return device.post("/login/email", {{"address", address}}).json();
    }

    // The token made from the name is what later calls present for this member. Joining again
    // under the same name gives the same id.
    std::string joinNetwork(const std::string& name) {
        return bearer("/social", padded(name + "Social")).post("/session", {{"name", name}}).json().at("userId");
    }
};

TEST_F(AccountTest, OnlyTheOwnerWritesAPlayerAndOthersSeeNameAndAvatar) {
    const Device ann = install("Ann");
    const Device bob = install("Bob");
    const std::string path = "/players/" + ann.playerId;
    // The coins are accepted, but authType is not the player's to set: it still reads guest below.
    ann.put(path, {{"name", "Ann"}, {"coins", 250}, {"avatarConfig", {3}}, {"authType", "email"}});

    EXPECT_EQ(bob.put(path, {{"coins", 0}}).status, 403);
    EXPECT_EQ(bob.post("/players", {{"id", ann.playerId}}).status, 403);
    // The owner may introduce the player again, but the 100 coins sent along do not replace the
    // 250.
    EXPECT_EQ(ann.post("/players", {{"id", ann.playerId}, {"coins", 100}}).status, 200);
    // After the restart the answers have to come from what was stored.
    restart();

    EXPECT_EQ(ann.get(path).json()["coins"], 250) << "an introduction overwrites nothing";
    EXPECT_EQ(ann.get(path).json()["authType"], "guest");
    // The whole object is compared, so coins or authType showing up for another player would fail
    // here.
    EXPECT_EQ(bob.get(path).json(),
              (Json{{"id", ann.playerId}, {"ownerId", ann.playerId}, {"name", "Ann"}, {"avatarConfig", {3}}}));
    EXPECT_THAT(dumpDatabase(), Not(HasSubstr("AnnSession")));
}

TEST_F(AccountTest, AnAddressKeepsItsPlayerAcrossInstallations) {
    const Device phone = install("Phone");
    phone.put("/players/" + phone.playerId, {{"name", "Ann"}, {"coins", 777}});
    const Json first = logIn(phone, "Ann@example.com");
    EXPECT_EQ(first["id"], phone.playerId);
    EXPECT_EQ(first["authType"], "email");

    const Device tablet = install("Tablet");
    // %40 is the @ of the address. The search ignores case and finds the player, but the reply
    // must not give the address away.
    const Reply found = tablet.get("/players?authId=ANN%40example.com&limit=5");
    EXPECT_EQ(pluck(found.json()["records"], "id"), Json::array({phone.playerId}));
    EXPECT_THAT(found.body, Not(HasSubstr("example.com")));

    // The tablet gets the phone's player with its 777 coins and may then write to it, which a
    // different installation without the login may not.
    EXPECT_EQ(logIn(tablet, "ann@example.com")["coins"], 777);
    EXPECT_EQ(tablet.put("/players/" + phone.playerId, {{"coins", 780}}).status, 200);
}

TEST_F(AccountTest, FetchingALinkConfirmsNothingAndUsesNothingUp) {
    // A stranger asks for a login with someone else's address; a scanner or a preview then fetches the mailed link.
    const Device eve = install("Eve");
    const std::string link = requestLink(eve, "ann@example.com");
    // The whole dump is compared later, so even a fetch that merely marked the link as seen would
    // show.
    const std::string before = dumpDatabase();
    for (int fetch = 0; fetch < 3; ++fetch) {
        const Reply page = open(link);
        EXPECT_EQ(page.status, 200);
        EXPECT_THAT(page.body, HasSubstr(loginTexts("cz").button));
        EXPECT_EQ(page.header("Cache-Control"), "no-store") << "the page holds the secret";
    }
    EXPECT_EQ(dumpDatabase(), before);
    // Asking again sends a second mail, and the first link still has to work after it.
    const Reply login = eve.post("/login/email", {{"address", "ann@example.com"}});
    EXPECT_EQ(login.status, 403);
    EXPECT_EQ(login.json()["mailSent"], true);

    // Only the button confirms, and the fetches left the link as it was.
    EXPECT_EQ(press(link).status, 200);
    EXPECT_EQ(eve.post("/login/email", {{"address", "ann@example.com"}}).status, 200);
}

TEST_F(AccountTest, ALinkWorksOnceForAnHourAndOnlyForTheInstallationThatAsked) {
    const Device ann = install("Ann");
    const std::string stale = requestLink(ann, "ann@example.com");
    // At exactly 3600 seconds the link is already dead, so the hour does not include its last
    // second.
    now += 3600;
    EXPECT_EQ(open(stale).status, 410);

    const std::string link = requestLink(ann, "ann@example.com");
    // The part after the last slash is the secret, which must not stand readable in the database.
    EXPECT_THAT(dumpDatabase(), Not(HasSubstr(link.substr(link.rfind('/') + 1))));
    EXPECT_EQ(press(link).status, 200);
    EXPECT_EQ(open(link).status, 410);
    // The address is confirmed by now, but only for Ann's installation. Eve would have to confirm
    // a link of her own.
    EXPECT_EQ(install("Eve").post("/login/email", {{"address", "ann@example.com"}}).status, 403);
    EXPECT_EQ(ann.post("/login/email", {{"address", "ann@example.com"}}).status, 200);
}

TEST_F(AccountTest, ALinkThatCannotBeUsedSaysWhyAndConfirmsNothing) {
    const LoginTexts& texts = loginTexts("cz");
    const Device ann = install("Ann");
    const std::string late = requestLink(ann, "late@example.com");
    // Both forms are read while their links still work, because the page of a dead link has no
    // form to read.
    const auto lateForm = support::readForm(open(late).body).value();
    const std::string twice = requestLink(ann, "twice@example.com");
    const auto twiceForm = support::readForm(open(twice).body).value();
    EXPECT_EQ(submit(twiceForm).status, 200);
    // This takes both links past their hour. The used one must still be called used, so that state
    // has to win over age.
    now += 3600;
    // Asking again clears out old links, but the server still knows them.
    requestLink(ann, "late@example.com");

    struct Case {
        std::string what;
        Reply page;
        int status;
        const char* text;
    };
    // Forty characters that belong to no link, so the answer is 404 and not the 410 of a link the
    // server knows.
    const std::string unknown = std::string(39, 'A') + "B";
    for (const auto& [what, page, status, text] : {
             Case{"an expired link", open(late), 410, texts.expired},
             Case{"the form of an expired link", submit(lateForm), 410, texts.expired},
             Case{"a used link", open(twice), 410, texts.used},
             Case{"the form of a used link", submit(twiceForm), 410, texts.used},
             Case{"an unknown link", open("/confirm/cz/" + unknown), 404, texts.unknown},
             Case{"a forged form", submit({"post", companion->url() + "/confirm/cz", "secret=" + unknown}), 404,
                  texts.unknown},
             Case{"markup for a secret", open("/confirm/cz/%22%3E%3Cb%3Ehi%3C%2Fb%3E"), 404, texts.unknown},
         }) {
        EXPECT_EQ(page.status, status) << what;
        EXPECT_THAT(page.body, HasSubstr(text)) << what;
        // A dead link offers no button. The secret of the last case decodes to a bold tag, which
        // the page must not echo as markup.
        EXPECT_THAT(page.body, Not(HasSubstr("<form"))) << what;
        EXPECT_THAT(page.body, Not(HasSubstr("<b>"))) << what;
    }
    // A new mail and not a player: none of the attempts above confirmed this address.
    EXPECT_EQ(ann.post("/login/email", {{"address", "late@example.com"}}).json()["mailSent"], true);
}

TEST_F(AccountTest, AMailboxCannotBeFloodedNorItsOwnerKeptOutByOneStranger) {
    const auto ask = [](const Device& device) { return device.post("/login/email", {{"address", "ann@example.com"}}); };
    const Device eve = install("Eve");
    // One installation can have five mails sent to one mailbox within the hour, and its next five
    // requests are refused.
    for (int mail = 0; mail < 5; ++mail)
        requestLink(eve, "ann@example.com");
    for (int mail = 0; mail < 5; ++mail)
        EXPECT_EQ(ask(eve).status, 429);

    // Eve's bound is hers alone, so Ann still gets a mail to the same address and can log in.
    const Device ann = install("Ann");
    EXPECT_EQ(press(requestLink(ann, "ann@example.com")).status, 200);
    EXPECT_EQ(ask(ann).status, 200);

    // Strangers with installations enough still reach the address's bound, and then no more mail goes to it.
    for (const std::string helper : {"Mallory", "Trudy", "Oscar"}) {
        const Device device = install(helper);
        for (int mail = 0; mail < 5; ++mail)
            requestLink(device, "ann@example.com");
    }
    // 5 mails for Eve, 1 for Ann and 3 times 5 for the helpers make 21 within the hour. Walter has
    // asked for none before, so it is the address's own bound that stops him.
    EXPECT_EQ(ask(install("Walter")).status, 429);
    now += 3600;
    EXPECT_EQ(ask(install("Walter")).json()["mailSent"], true);
}

TEST_F(AccountTest, AnAddressCountsAsItsMailboxInEverySpellingAndIsMailedAsTyped) {
    const Device eve = install("Eve");
    // Case, a tag after a plus sign and a full stop at the end make no new mailbox. The five
    // spellings together use up its five mails, and each mail still names the address as typed.
    const std::string spellings[] = {"ann@example.com", "Ann+1@Example.com", "ann@example.com.", "ANN+x.y@EXAMPLE.COM.",
                                     "ann+@example.com"};
    for (const std::string& address : spellings) {
        ASSERT_EQ(eve.post("/login/email", {{"address", address}}).status, 403) << address;
        const std::filesystem::path file = *std::filesystem::directory_iterator(options.dataDir / "outbox");
        EXPECT_THAT(engine::readFile(file).value(), HasSubstr("\nTo: " + address + "\n"));
        // Without this the next round could read the mail of an earlier spelling.
        std::filesystem::remove(file);
    }
    // Full-width forms, other full stops and a domain written in its encoded form reach the same mailbox.
    const std::string otherScripts[] = {"ａｎｎ@example.com", "ann@ｅｘａｍｐｌｅ.com", "ann@example。com",
                                        "ann@example．com。", "ANN＋x@Example.COM"};
    // The spellings not used so far are refused as well, because they count against the same five
    // mails.
    for (const auto& addresses : {std::span<const std::string>(spellings), std::span<const std::string>(otherScripts)})
        for (const std::string& address : addresses)
            EXPECT_EQ(eve.post("/login/email", {{"address", address}}).status, 429) << address;
    // The domain with its umlaut and its encoded form share one count, while the same name with a
    // plain a, asked last, is a mailbox of its own.
    for (int link = 0; link < 5; ++link)
        ASSERT_EQ(eve.post("/login/email", {{"address", "ann@exämple.cz"}}).status, 403);
    EXPECT_EQ(eve.post("/login/email", {{"address", "ann@xn--exmple-cua.cz"}}).status, 429);
    EXPECT_EQ(eve.post("/login/email", {{"address", "ann@example.cz"}}).json()["mailSent"], true);
}

TEST_F(AccountTest, AnAddressWithASpaceOrAnInvisibleCharacterIsNoAddress) {
    const Device ann = install("Ann");
    // The raw literals keep their backslash, so what is sent is a JSON escape, which becomes the
    // character only when the server parses the body.
    for (const std::string address : {
             R"(ann\u00A0@example.com)", // no-break space
             R"(ann@exam\u200Bple.com)", // zero-width space
             R"(\u3000ann@example.com)", // ideographic space
             R"(ann@example.com\u2028)", // line separator
             R"(ann\u00AD@example.com)", // soft hyphen
             R"(ann@\u202Eexample.com)", // right-to-left override
             R"(\uFEFFann@example.com)", // byte order mark
             R"(ann\u0085@example.com)", // next line
             R"(ann@example.com\u0007)", // bell
             R"(ann\u034F@example.com)", // combining grapheme joiner
             R"(ann@example\uFE0F.com)", // variation selector
             R"(\u3164ann@example.com)", // filler
         }) {
        // The body is put together as text, since building it as Json would escape the backslash
        // once more.
        const Reply reply = ann.send("POST", "/login/email", R"({"address": ")" + address + R"("})");
        EXPECT_EQ(reply.status, 400) << address;
    }
    // No outbox folder at all means that none of the twelve addresses got as far as a mail.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "outbox"));
}

TEST_F(AccountTest, OneInstallationMailsTwentyMailboxesAnHour) {
    const Device eve = install("Eve");
    const auto ask = [&](const std::string& address) {
        return eve.post("/login/email", {{"address", address}}).status;
    };
    for (int mailbox = 0; mailbox < 20; ++mailbox)
        ASSERT_EQ(ask(fmt::format("victim{}@example.com", mailbox)), 403) << mailbox;
    EXPECT_EQ(ask("victim20@example.com"), 429);
    EXPECT_EQ(ask("victim7@example.com"), 403) << "a mailbox mailed again counts once";
    // This spelling counts as victim7 and so takes up no further place. The mailbox is now at
    // three of its own five mails.
    EXPECT_EQ(ask("Victim7+again@example.com."), 403);
    EXPECT_EQ(install("Ann").post("/login/email", {{"address", "ann@example.com"}}).status, 403)
        << "another installation has its own count";
    // The twenty mails all carry the same time, so 3599 seconds later every one still counts, and
    // one second more makes room again.
    now += 3599;
    EXPECT_EQ(ask("victim20@example.com"), 429);
    now += 1;
    EXPECT_EQ(ask("victim20@example.com"), 403);
}

TEST_F(AccountTest, APlayerKeepsTheirNewestTenDevicesForNotifications) {
    const Device bob = install("Bob");
    // After A to L the newest ten are C to L. Registering A again makes it the newest and pushes
    // out C, which leaves A and D to L. The cast is needed because the sum is an int and would be
    // printed as a number.
    for (int device = 0; device < 12; ++device)
        ASSERT_EQ(game(bob)
                      .post("/players/pushtoken", {{"playerId", bob.playerId},
                                                   {"token", padded(fmt::format("Phone{}", char('A' + device)))},
                                                   {"platform", "ios"}})
                      .status,
                  200);
    // Registered again, the first is among the newest.
    game(bob).post("/players/pushtoken",
                   {{"playerId", bob.playerId}, {"token", padded("PhoneA")}, {"platform", "ios"}});
    const Device ann = install("Ann");
    ann.put("/challenges/" + padded("Duel"), {{"ownerId", bob.playerId}, {"numRounds", 1}});
    ASSERT_EQ(game(ann).post("/players/notify", {{"playerId", bob.playerId}, {"newGame", true}}).status, 200);

    // One count for each phone from A to L: 0 for B and C, which were dropped, and 1 for the ten
    // that were kept.
    std::vector<std::size_t> delivered;
    for (int device = 0; device < 12; ++device)
        delivered.push_back(bearer("/push", padded(fmt::format("Phone{}", char('A' + device))))
                                .send("POST", "/poll")
                                .json()
                                .at("notifications")
                                .size());
    EXPECT_EQ(delivered, (std::vector<std::size_t>{1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(AccountTest, AMailThatCouldNotBeSentIsNotReportedAsSent) {
    // Sending fails because no mail server is expected on that port. The option has to change
    // before the restart, which brings the server up with it.
    options.smtp.url = "smtp://127.0.0.1:1";
    restart();
    const Reply reply = install("Ann").post("/login/email", {{"address", "ann@example.com"}});
    // 502 sets a failed mail apart from the 403 of one that went out, and without mailSent the
    // client is not told to expect a link.
    EXPECT_EQ(reply.status, 502);
    EXPECT_FALSE(reply.json().contains("mailSent"));
}

TEST_F(AccountTest, AKeyLogsInOnlyWithItsSocialAccountsToken) {
    const std::string key = joinNetwork("Ann");
    // Eve has to be a member too: her token is then a real one, refused only because it does not
    // belong to the key.
    joinNetwork("Eve");
    const auto logInByKey = [&](const std::string& device, const std::string& socialToken) {
        const Json newPlayer{{"id", padded(device + "New")}, {"coins", 100}};
        return install(device).post("/login/key",
                                    {{"key", key}, {"socialToken", padded(socialToken)}, {"newPlayer", newPlayer}});
    };

    EXPECT_EQ(logInByKey("Eve", "EveSocial").status, 401);
    // The first login with the key creates the player it offers, PhoneNew. The tablet offers
    // TabletNew in the same way, yet gets the existing player back unchanged.
    const Json player = logInByKey("Phone", "AnnSocial").json();
    EXPECT_EQ(player["id"], padded("PhoneNew"));
    EXPECT_EQ(player["authId"], key);
    EXPECT_EQ(logInByKey("Tablet", "AnnSocial").json(), player);
}

TEST_F(AccountTest, TheSocialNetworkListsFriendsAndRecordsPosts) {
    const std::string ann = joinNetwork("Ann");
    const std::string bob = joinNetwork("Bob");
    const std::string cyril = joinNetwork("Cyril");
    EXPECT_EQ(joinNetwork("Ann"), ann);
    const Device bobsPlayer = logInByKey("Bob", bob);
    game(bobsPlayer).post("/players", {{"playerId", bobsPlayer.playerId}, {"facebookId", bob}});
    // Bob's player is found by his id on the network. Cyril has only joined the network and has no
    // player, which gives an empty object and no error.
    EXPECT_EQ(game().get("/players/facebook/" + bob).json()["floxId"], bobsPlayer.playerId);
    EXPECT_EQ(game().get("/players/facebook/" + cyril).body, "{}");

    const Caller social = bearer("/social", padded("AnnSocial"));
    const Json friends = social.get("/me/friends").json()["data"];
    // Ann asks and is not in her own list. installed is true for Bob, who has a player, and false
    // for Cyril.
    EXPECT_EQ(pluck(friends, "id"), Json::array({bob, cyril}));
    EXPECT_EQ(pluck(friends, "installed"), "[true, false]"_json);

    social.post("/me/feed", {{"message", "Hurá"}});
    social.post("/me/invitations", {{"to", cyril}});
    // An invitation to an unknown member is refused and must leave no record, which the dump below
    // confirms.
    EXPECT_EQ(social.post("/me/invitations", {{"to", "nobody"}}).status, 404);
    EXPECT_THAT(dumpDatabase(), testing::AllOf(HasSubstr(ann + R"( post {"message":"Hurá"})"),
                                               HasSubstr(ann + " invitation"), Not(HasSubstr("nobody"))));
}

TEST_F(AccountTest, ARandomOpponentIsNobodyWhenAloneAndNotTheSearcherOtherwise) {
    const Device ann = install("Ann");
    // The installation has now introduced a second player, and neither of the two may be drawn
    // while nobody else is there.
    ann.post("/players", {{"id", padded("AnnAfterLogin")}});
    EXPECT_EQ(game().get("/players/random").body, "{}");

    const Device bob = install("Bob");
    game(bob).get("/players/" + bob.playerId);
    // If Bob could be drawn as often as Ann, eight draws would fail to show it only once in 256
    // times.
    for (int search = 0; search < 8; ++search) {
        const std::string drawn = game().get("/players/random").json().at("playerId");
        // Of the two players introduced from Ann's installation, the later one is drawn.
        EXPECT_EQ(drawn, padded("AnnAfterLogin"));
        bob.get("/players/" + drawn);
    }
}

TEST_F(AccountTest, ARandomOpponentForAProvenAskerIsNobodyOfTheirInstallationAndAnOpponentOnlyWhenNobodyElseIs) {
    // Ann plays under one key on her phone and on her tablet, where Tom then starts a player of his own.
    const std::string key = joinNetwork("Ann");
    Device tablet = logInByKey("Ann", key);
    const Device phone = install("Phone");
    // The offered PhoneKey is not taken up, since the key already has its player. Both devices now
    // share Ann.
    const Json login{{"key", key}, {"socialToken", padded("AnnSocial")}, {"newPlayer", {{"id", padded("PhoneKey")}}}};
    ASSERT_EQ(phone.post("/login/key", login).json()["id"], tablet.playerId);
    tablet.playerId = padded("Tom");
    ASSERT_EQ(tablet.post("/players", {{"id", tablet.playerId}, {"name", "Tom"}}).status, 200);
    // The header holds its own copy of the id, so changing playerId alone would leave it as it
    // was.
    tablet.headers["X-Player-Id"] = tablet.playerId;
    const auto drawnFor = [this](const Device& asker) { return game(asker).get("/players/random").json(); };
    EXPECT_EQ(drawnFor(tablet), Json::object()) << "Ann is current on the phone, but she is the tablet's too";
    EXPECT_TRUE(game().get("/players/random").json().contains("playerId")) << "A draw without a proof guesses";

    const Device bob = install("Bob");
    const Device cid = install("Cid");
    // This duel makes Bob an opponent of Tom, so while Cid is free only Cid may be drawn.
    ASSERT_EQ(bob.put("/challenges/" + padded("BobsDuel"), {{"ownerId", tablet.playerId}, {"numRounds", 1}}).status,
              200);
    for (int draw = 0; draw < 8; ++draw)
        EXPECT_EQ(drawnFor(tablet), Json({{"playerId", cid.playerId}}));

    // Now both are opponents and no one else is left, so an opponent is drawn rather than nobody.
    ASSERT_EQ(cid.put("/challenges/" + padded("CidsDuel"), {{"ownerId", tablet.playerId}, {"numRounds", 1}}).status,
              200);
    // value gives an empty text when no player is named, so the match fails with a message instead
    // of an exception.
    for (int draw = 0; draw < 8; ++draw)
        EXPECT_THAT(drawnFor(tablet).value("playerId", ""), testing::AnyOf(bob.playerId, cid.playerId));
    ASSERT_EQ(tablet.send("DELETE", "/challenges/" + padded("BobsDuel")).status, 200);
    for (int draw = 0; draw < 8; ++draw)
        EXPECT_EQ(drawnFor(tablet), Json({{"playerId", bob.playerId}})) << "A destroyed duel makes no opponent";

    // These are Bob's credentials with Tom's id. A proof that does not fit the player is refused
    // and not treated like a draw without one.
    Device impostor = bob;
    impostor.playerId = tablet.playerId;
    EXPECT_EQ(game(impostor).get("/players/random").status, 403);
}

TEST_F(AccountTest, NotificationsReachTheirPlayersDevicesOnce) {
    Device bob = install("Bob");
    // Bob's two devices become known in different ways: the tablet through a header on an ordinary
    // request, the phone by registering its token.
    bob.headers["X-Push-Token"] = padded("Tablet");
    bob.post("/players", {{"id", bob.playerId}});
    game(bob).post("/players/pushtoken",
                   {{"playerId", bob.playerId}, {"token", padded("Phone")}, {"platform", "android"}});
    const Device ann = install("Ann");
    ann.put("/challenges/" + padded("Duel"), {{"ownerId", bob.playerId}, {"numRounds", 1}});
    game(ann).post("/players/notify", {{"playerId", bob.playerId}, {"newGame", true}});
    game(ann).post("/players/poke", {{"playerId", bob.playerId}, {"challengerName", "Ann"}});

    const auto poll = [&](const std::string& device) {
        return bearer("/push", padded(device)).send("POST", "/poll").json().at("notifications").size();
    };
    // Each device has its own queue: the phone gets both notifications once, and the tablet's two
    // are still waiting afterwards. A token that nobody registered gets an empty list and no
    // error.
    EXPECT_EQ(poll("Stranger"), 0U);
    EXPECT_EQ(poll("Phone"), 2U);
    EXPECT_EQ(poll("Phone"), 0U);
    EXPECT_EQ(poll("Tablet"), 2U);
}

} // namespace server::test
