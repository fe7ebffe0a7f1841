/*
 * Holds the wording of the e-mail login in three languages as compile-time constants and picks one
 * by edition. loginTexts() returns a reference to a constant, which stays valid for the whole run.
 * A new language needs a constant here and a branch there.
 */
#include "server/mail/LoginTexts.h"

namespace server {

namespace {

// Also the answer for an edition that loginTexts() does not know. The subject has a letter beyond
// ASCII, so a mail header can carry it only as an encoded word. The hour and the single use in the
// warning are mere text: if the life of a link changes, the sentence has to change in each
// language.
constexpr LoginTexts CZECH{
    .language = "cs",
    .subject = "Quorvane: potvrzení e-mailu",
    .invitation = "Otevřete tento odkaz, potvrďte přihlášení tlačítkem a pak se ve hře přihlaste znovu:",
    .warning = "Odkaz platí hodinu a jen jednou. Pokud se právě nepřihlašujete vy, tlačítko nemačkejte.",
    .question = "Přihlásit se do hry?",
    .explanation = "Tlačítkem potvrdíte přihlášení na zařízení, které o tento e-mail požádalo. Pokud se právě "
                   "nepřihlašujete vy, stránku jen zavřete.",
    .button = "Potvrdit přihlášení",
    .confirmed = "Adresa je potvrzená. Vraťte se do hry a přihlaste se znovu.",
    .expired = "Odkaz už neplatí. Přihlaste se ve hře znovu a přijde vám nový.",
    .used = "Tento odkaz už byl použit. Adresa je potvrzená, stačí se ve hře přihlásit znovu.",
    .unknown = "Tento odkaz neznáme. Zkontrolujte, že je celý, nebo se ve hře přihlaste znovu a přijde vám nový.",
};

// Long texts are split into adjacent literals, which are joined as they stand, so the space before
// a closing quote belongs to the sentence: without it "selbst" and "anmeldest" would run together.
constexpr LoginTexts GERMAN{
    .language = "de",
    .subject = "Quorvane: deine Anmeldung",
    .invitation = "Öffne diesen Link, bestätige mit dem Knopf und melde dich danach im Spiel noch einmal an:",
    .warning = "Der Link gilt eine Stunde und nur einmal. Drück den Knopf nicht, wenn du dich nicht gerade selbst "
               "anmeldest.",
    .question = "Im Spiel anmelden?",
    .explanation = "Mit dem Knopf bestätigst du die Anmeldung auf dem Gerät, das diese Mail angefordert hat. Wenn du "
                   "dich gerade nicht selbst anmeldest, schließ die Seite einfach.",
    .button = "Anmeldung bestätigen",
    .confirmed = "Die Adresse ist bestätigt. Geh zurück ins Spiel und melde dich noch einmal an.",
    .expired = "Der Link gilt nicht mehr. Melde dich im Spiel noch einmal an, dann bekommst du einen neuen.",
    .used = "Dieser Link wurde schon benutzt. Die Adresse ist bestätigt, melde dich im Spiel einfach noch einmal an.",
    .unknown = "Diesen Link kennen wir nicht. Prüf, ob er vollständig ist, oder melde dich im Spiel noch einmal an, "
               "dann bekommst du einen neuen.",
};

// The fields keep the order of their declaration, as designated initializers must; one left out
// would be a null pointer, not an empty text.
constexpr LoginTexts POLISH{
    .language = "pl",
    .subject = "Quorvane: potwierdzenie adresu",
    .invitation = "Otwórz ten link, potwierdź przyciskiem, a potem zaloguj się w grze ponownie:",
    .warning = "Link działa przez godzinę i tylko raz. Nie naciskaj przycisku, jeśli to nie ty się logujesz.",
    .question = "Zalogować się do gry?",
    .explanation = "Przyciskiem potwierdzisz logowanie na urządzeniu, które poprosiło o tę wiadomość. Jeśli to nie "
                   "ty się logujesz, po prostu zamknij tę stronę.",
    .button = "Potwierdź logowanie",
    .confirmed = "Adres został potwierdzony. Wróć do gry i zaloguj się ponownie.",
    .expired = "Link już nie działa. Zaloguj się w grze ponownie, a dostaniesz nowy.",
    .used = "Ten link został już użyty. Adres jest potwierdzony, wystarczy ponownie zalogować się w grze.",
    .unknown = "Nie znamy tego linku. Sprawdź, czy jest cały, albo zaloguj się w grze ponownie, a dostaniesz nowy.",
};

} // namespace

// Compares the whole text, case included: "pl" gives Polish, but "PL" gives Czech.
const LoginTexts& loginTexts(std::string_view edition) {
    if (edition == "de")
        return GERMAN;
    return edition == "pl" ? POLISH : CZECH;
}

} // namespace server
