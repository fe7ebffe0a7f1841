/*
 * Creates twelve ready-made questions of the basic pack. The helper seed fills in what they share,
 * each questionvo is made once during static initialization, and getAll returns pointers to those
 * same objects in a new vector. The number in a variable's name is not the question's id:
 * questionvo8 has id 31.
 */
#include "db/data/QuestionData.h"

#include <array>

namespace quorvane {

namespace {

// Must equal the id of PackData::packvo1. As getPackUsageLog goes by the first pack, these
// questions count there for pack 7 alone, even when they name a second pack.
constexpr int BASIC_PACK_ID = 7;

/// The correct answer comes first.
QuestionPtr seed(int id, int level, int pack2Id, const char* text, const std::array<const char*, 4>& answers) {
    // The other three answers fill answer2 to answer4 in the order given. All four are required: a
    // shorter list would still compile but leave null pointers, from which no string may be built.
    // Language, update time, use count and answer result are not named and keep the defaults of
    // QuestionVO.
    return std::make_shared<QuestionVO>(QuestionVO{.id = id,
                                                   .text = text,
                                                   .correctAnswer = answers[0],
                                                   .difficultyLevel = level,
                                                   .pack1Id = BASIC_PACK_ID,
                                                   .pack2Id = pack2Id,
                                                   .createdById = "4",
                                                   .answer2 = answers[1],
                                                   .answer3 = answers[2],
                                                   .answer4 = answers[3],
                                                   .additionalInfo = ""});
}

} // namespace

// The basic pack ships the same questions under these ids: a demonstration round writes them over its rows.
const QuestionPtr QuestionData::questionvo1 =
    seed(1, 0, 10, "Kolik stran má trojúhelník?", {"Tři", "Čtyři", "Pět", "Šest"});
const QuestionPtr QuestionData::questionvo2 =
    seed(7, 0, 0, "Jaká barva vznikne smícháním modré a žluté?", {"Zelená", "Oranžová", "Fialová", "Hnědá"});
const QuestionPtr QuestionData::questionvo3 =
    seed(10, 0, 0, "Koho potkala Červená karkulka cestou k babičce?", {"Vlka", "Medvěda", "Lišku", "Jelena"});
const QuestionPtr QuestionData::questionvo4 =
    seed(17, 1, 0, "Která řeka protéká pod Karlovým mostem?", {"Vltava", "Labe", "Sázava", "Berounka"});
const QuestionPtr QuestionData::questionvo5 =
    seed(23, 0, 0, "Který den následuje hned po středě?", {"Čtvrtek", "Pátek", "Úterý", "Sobota"});
const QuestionPtr QuestionData::questionvo6 =
    seed(27, 2, 20, "Který herec hrál císaře i pekaře ve filmu Císařův pekař?",
         {"Jan Werich", "Vlasta Burian", "Oldřich Nový", "Jiří Voskovec"});
const QuestionPtr QuestionData::questionvo7 =
    seed(29, 0, 13, "Čím posouváme kurzor po obrazovce počítače?", {"Myší", "Krysou", "Křečkem", "Veverkou"});
const QuestionPtr QuestionData::questionvo8 =
    seed(31, 2, 16, "Který stát má s Českem společnou hranici?", {"Rakousko", "Maďarsko", "Ukrajina", "Slovinsko"});
const QuestionPtr QuestionData::questionvo9 =
    seed(32, 0, 0, "Kdo vyrábí med?", {"Včely", "Mouchy", "Motýli", "Komáři"});
const QuestionPtr QuestionData::questionvo10 =
    seed(40, 0, 0, "Ve kterém měsíci je Štědrý den?", {"V prosinci", "V listopadu", "V lednu", "V únoru"});
const QuestionPtr QuestionData::questionvo11 =
    seed(41, 0, 0, "Jak se říká mláděti koně?", {"Hříbě", "Tele", "Jehně", "Kůzle"});
// Traced through seed: id 42, level 0, first pack 7, second pack 10, correct answer "60", then
// "30", "90" and "100" as the other answers.
const QuestionPtr QuestionData::questionvo12 = seed(42, 0, 10, "Kolik minut má hodina?", {"60", "30", "90", "100"});

std::vector<std::shared_ptr<QuestionVO>> QuestionData::getAll() {
    // Ids fall from 42 to 1 with gaps, so a position in this list does not give an id.
    return {questionvo12, questionvo11, questionvo10, questionvo9, questionvo8, questionvo7,
            questionvo6,  questionvo5,  questionvo4,  questionvo3, questionvo2, questionvo1};
}

} // namespace quorvane
