#include "db/data/QuestionData.h"

#include <array>

namespace quorvane {

namespace {

constexpr int BASIC_PACK_ID = 7;

/// The correct answer comes first.
QuestionPtr seed(int id, int level, int pack2Id, const char* text, const std::array<const char*, 4>& answers) {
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

const QuestionPtr QuestionData::questionvo1 = seed(1, 0, 10, "Kolik stran má šestiúhelník?", {"6", "5", "7", "8"});
const QuestionPtr QuestionData::questionvo2 =
    seed(7, 0, 0, "Který den následuje po středě?", {"Čtvrtek", "Úterý", "Pátek", "Pondělí"});
const QuestionPtr QuestionData::questionvo3 =
    seed(10, 0, 0, "Jak se nazývá mládě koně?", {"Hříbě", "Tele", "Kůzle", "Jehně"});
const QuestionPtr QuestionData::questionvo4 = seed(17, 1, 0, "Kolik polí má šachovnice?", {"64", "49", "81", "100"});
const QuestionPtr QuestionData::questionvo5 =
    seed(23, 0, 0, "Jaká barva vznikne smícháním modré a žluté?", {"Zelená", "Fialová", "Oranžová", "Hnědá"});
const QuestionPtr QuestionData::questionvo6 = seed(27, 2, 20, "Kolik strun mají housle?", {"4", "3", "5", "6"});
const QuestionPtr QuestionData::questionvo7 =
    seed(29, 0, 13, "Čím se ovládá kurzor počítače?", {"Myší", "Tiskárnou", "Reproduktorem", "Skenerem"});
const QuestionPtr QuestionData::questionvo8 =
    seed(31, 2, 16, "Ve kterém pohoří pramení Vltava?", {"Šumava", "Krkonoše", "Jeseníky", "Beskydy"});
const QuestionPtr QuestionData::questionvo9 = seed(32, 0, 0, "Kolik měsíců má rok?", {"12", "10", "11", "13"});
const QuestionPtr QuestionData::questionvo10 =
    seed(40, 0, 0, "Na kterém stromě rostou žaludy?", {"Na dubu", "Na buku", "Na lípě", "Na javoru"});
const QuestionPtr QuestionData::questionvo11 =
    seed(41, 0, 0, "Který hmyz vyrábí med?", {"Včela", "Moucha", "Komár", "Mravenec"});
const QuestionPtr QuestionData::questionvo12 =
    seed(42, 0, 10, "Při kolika stupních Celsia mrzne voda?", {"0", "4", "10", "100"});

std::vector<std::shared_ptr<QuestionVO>> QuestionData::getAll() {
    return {questionvo12, questionvo11, questionvo10, questionvo9, questionvo8, questionvo7,
            questionvo6,  questionvo5,  questionvo4,  questionvo3, questionvo2, questionvo1};
}

} // namespace quorvane
