#include "server/mail/LoginTexts.h"

namespace server {

namespace {

constexpr LoginTexts CZECH{
    .subject = "Quorvane: potvrzení e-mailu",
    .invitation = "Otevřete tento odkaz a pak se ve hře přihlaste znovu:",
    .warning = "Odkaz platí hodinu a jen jednou. Pokud se právě nepřihlašujete vy, neotvírejte ho.",
    .confirmed = "Adresa je potvrzená. Vraťte se do hry a přihlaste se znovu.",
    .expired = "Odkaz už neplatí. Přihlaste se ve hře znovu a přijde vám nový.",
};

constexpr LoginTexts GERMAN{
    .subject = "Quorvane: deine Anmeldung",
    .invitation = "Öffne diesen Link und melde dich danach im Spiel noch einmal an:",
    .warning = "Der Link gilt eine Stunde und nur einmal. Öffne ihn nicht, wenn du dich nicht gerade selbst anmeldest.",
    .confirmed = "Die Adresse ist bestätigt. Geh zurück ins Spiel und melde dich noch einmal an.",
    .expired = "Der Link gilt nicht mehr. Melde dich im Spiel noch einmal an, dann bekommst du einen neuen.",
};

constexpr LoginTexts POLISH{
    .subject = "Quorvane: potwierdzenie adresu",
    .invitation = "Otwórz ten link, a potem zaloguj się w grze ponownie:",
    .warning = "Link działa przez godzinę i tylko raz. Nie otwieraj go, jeśli to nie ty się logujesz.",
    .confirmed = "Adres został potwierdzony. Wróć do gry i zaloguj się ponownie.",
    .expired = "Link już nie działa. Zaloguj się w grze ponownie, a dostaniesz nowy.",
};

} // namespace

const LoginTexts& loginTexts(std::string_view edition) {
    if (edition == "de")
        return GERMAN;
    return edition == "pl" ? POLISH : CZECH;
}

} // namespace server
