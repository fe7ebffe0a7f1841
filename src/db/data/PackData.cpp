/*
 * Creates the twelve packs that the game carries in its code and lists them for the Pack table.
 * Each packvo is built once, during static initialization, and getAll hands out pointers to those
 * same objects, so a change made through one pointer shows for all holders. Code that runs during
 * the static initialization of another source file may find the pointers still null.
 */
#include "db/data/PackData.h"

namespace quorvane {

namespace {

// The codename comes second here, but the designated initializers below must keep the member order
// of PackVO. Language, active flag and use count are not named, so they keep the defaults of
// PackVO. For example, packvo3 gets id 9, price 300, 281 questions and updateAt 0.
PackPtr seed(int id, const char* codename, double price, int questionsCount, int updateAt, const char* name,
             const char* description) {
    return std::make_shared<PackVO>(PackVO{.id = id,
                                           .name = name,
                                           .price = price,
                                           .description = description,
                                           .codename = codename,
                                           .selected = true,
                                           .questionsCount = questionsCount,
                                           .updateAt = updateAt});
}

} // namespace

// Its codename is also the key that getPackKey falls back to, and its id 7 is the first pack of
// every seed question, so these must change together.
const PackPtr PackData::packvo1 = seed(7, "Standart", 0, 220, 1424792199, "Základní",
                                       "Od každého trochu. Všeobecný přehled, se kterým to celé začíná.");
const PackPtr PackData::packvo2 =
    seed(8, "Starovek", 300, 223, 0, "Starověk", "Egypt, Řecko, Řím a první města. Vydej se ke kolébce civilizace.");
const PackPtr PackData::packvo3 = seed(9, "Stredovek", 300, 281, 0, "Středověk",
                                       "Králové, rytíři a zámořské objevy. Projdi dějiny od hradů po novověk.");
const PackPtr PackData::packvo4 = seed(10, "PrirodniVedy", 250, 256, 0, "Přírodní vědy",
                                       "Fyzika, chemie a matematika. Ukaž, co ti zůstalo ze školních lavic.");
const PackPtr PackData::packvo5 =
    seed(11, "Astronomie", 150, 141, 0, "Astronomie", "Planety, hvězdy a lety do vesmíru. Podívej se vzhůru.");
const PackPtr PackData::packvo6 =
    seed(12, "Biologie", 300, 357, 0, "Biologie", "Zvířata, rostliny a lidské tělo. Poznej všechno živé.");
const PackPtr PackData::packvo7 =
    seed(13, "Technologie", 300, 194, 0, "Technologie", "Vynálezy, stroje a počítače. Zjisti, co pohání dnešní svět.");
const PackPtr PackData::packvo8 =
    seed(14, "Literatura", 400, 412, 0, "Literatura", "Romány, básně a jejich autoři. Zalistuj v paměti.");
const PackPtr PackData::packvo9 =
    seed(15, "Hudba", 250, 231, 0, "Hudba", "Rock a pop, kapely a jejich hity. Nalaď se.");
const PackPtr PackData::packvo10 =
    seed(16, "Zemepis", 300, 377, 0, "Zeměpis", "Státy, města, hory a řeky. Procestuj svět prstem po mapě.");
const PackPtr PackData::packvo11 =
    seed(17, "Sport", 300, 407, 0, "Sport", "Pravidla, rekordy a šampioni. Postav se na start.");
const PackPtr PackData::packvo12 =
    seed(18, "DejinyUmeni", 150, 196, 0, "Dějiny umění", "Malíři, sochaři a stavitelé. Projdi se galerií staletí.");

std::vector<std::shared_ptr<PackVO>> PackData::getAll() {
    // Ids run from 18 down to 7, the reverse of the ascending order that getAllPackages promises.
    return {packvo12, packvo11, packvo10, packvo9, packvo8, packvo7,
            packvo6,  packvo5,  packvo4,  packvo3, packvo2, packvo1};
}

} // namespace quorvane
