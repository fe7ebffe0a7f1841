/*
 * Picks a subject and the opening of a letter by language edition and puts the player's id into
 * the text; an edition other than the three gets the subject "-" and an empty body, without the
 * id.
 */
#include "part/profile/SupportMail.h"

#include "db/vo/Ct_LanguageVO.h"

namespace quorvane {

SupportMail SupportMail::compose(const Ct_LanguageVO& edition, const std::string& playerId) {
    if (edition == Ct_LanguageVO::CZECH)
        return {"Lumidra - podpora",
                "Dobrý den,\nčíslo mé postavy je:" + playerId + "\n <<Zde popište váš problém>>\n"};
    if (edition == Ct_LanguageVO::POLISH)
        return {"Tellivra - pomoc", "Halo,\nmój ID gracza jest:" + playerId + "\n <<Opisz swój problem>>\n"};
    if (edition == Ct_LanguageVO::GERMAN)
        return {"Quenzelo - support", "Guten Tag,\nmein ID ist:" + playerId + "\n <<Beschreiben Sie dein Problem>>\n"};
    return {"-", ""};
}

} // namespace quorvane
