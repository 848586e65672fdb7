/*
 * Holds the spoken lines as constant arrays, one for each talker and situation that has its own
 * words. The arrays are constexpr so that the table in talk_lines.cpp can be built and checked at
 * compile time, and a list is heard only through a row there. PickLine draws an entry by its
 * position, copies it and puts real values in place of the marks. Lengths are deduced, so adding a
 * line needs no count changed, but moving one to or from an end changes how often it is heard.
 */
#pragma once

#include <string_view>

// Every line that a talker picks for itself. Which talker says which, and in what voice, is in
// talk_lines.cpp. The first and the last line of a list come up half as often as the others.
namespace kelvoran::script {

using Line = std::string_view;

// The rUrivo was built to keep a warehouse in order, and has never quite stopped. It is tidy, vain about its
// work, braver than its size, and fonder of the boss than it lets on.

inline constexpr Line kDroidAttack[]{
    "I was built to count crates. Look at me now.",
    "Hostile spotted. Filing it under 'former'.",
    "Stand back, boss. Or in front. In front is good too.",
    "Diplomacy module not found. Oh well.",
    "Safety off. Manners off.",
    "I have prepared a short presentation. It is all lasers.",
    "That one looked at you funny.",
    "Small droid, big grudge.",
    "Please hold still. This is for my records.",
    "If anyone asks, they started it.",
};
// With four lines the draw runs from 0 to 3 and is rounded, so the first and last have a chance of
// 1 in 6 and the two between them 1 in 3.
inline constexpr Line kDroidScan[]{
    "Ooh, something I haven't labelled yet.",
    "Scanning...",
    "Having a look around. Try not to touch anything.",
    "It's not snooping if I take notes.",
};
// C++ allows no array without entries, so a situation is silenced by taking its row out of kLines,
// not by emptying its list.
inline constexpr Line kDroidProtect[]{
    "Do you know how long it takes to break in a new boss?",
    "Shield protocol engaged. Fussing protocol engaged.",
    "Stay close. I've got you.",
    "Lending you my battery. I want it back.",
    "You are my only fragile item. Please act like it.",
};
inline constexpr Line kDroidEmergencyWarp[]{
    "Emergency warp! Keep all remaining limbs inside the beam!",
    "No, no, no. Not on my shift. Pulling you out!",
    "Warping you home. We'll log this one as a field test.",
};
inline constexpr Line kDroidGather[]{
    "One for the boss, none for me. One for the boss...",
    "Tractor beam activated.",
    "Who left all this lying around?",
    "Shiny. Mine. I mean ours.",
    "You make the mess, I do the inventory.",
    "Fetching. In both senses of the word.",
    "It isn't looting if you keep the receipts.",
    "I'm only tidying up. Into our hold.",
};
// In a list of three the middle line is drawn half of the time, and the outer two a quarter each,
// so the middle is the place for the line that should be heard most.
inline constexpr Line kDroidGameOver[]{
    "Not enough crystal. I counted twice. I'm sorry, boss.",
    "Boss? Get up. I don't have a protocol for this.",
    "Closing the log. It was the best job I ever had.",
};
inline constexpr Line kDroidBeamOut[]{
    "Beaming out. I'll put you back together in the right order.",
    "Hold still, boss. I'm counting your atoms.",
    "Home it is. Wipe your feet.",
};
// The columns are read row by row, so the rarer entries are the top left and the bottom right. A
// text that a caller supplies for this situation borrows the sound of this list's row unless it
// brings its own, so changing that row affects more than these lines.
inline constexpr Line kDroidRemark[]{
    "A promotion! I'll tell no one. There is no one.", "Thinking for myself again. Wise choice.",
    "Automatic mode. You won't regret this much.",     "Leave it to me, boss. I have a list.",
    "Free will restored. Now, where was I?",           "I was going to do that anyway.",
};
inline constexpr Line kDroidHack[]{
    "Trying 'password'... No? A worthy opponent.", "I'll do the talking. You catch the green signals.",
    "Going in. Don't touch the red ones, boss.",   "Stay close while I sweet-talk this thing.",
    "Hello, little machine. Routine inspection.",
};

// With 20 entries an inner line comes up 1 time in 19 and an outer one 1 time in 38. Nothing
// remembers the last draw, so the same line may come twice running.
inline constexpr Line kPlayerTaunt[]{
    "Noted.",
    "Are you done?",
    "I've heard worse from my droid.",
    "Get in line.",
    "The suns are going out, and you pick this?",
    "I'm only passing through. You, mostly.",
    "Save your breath.",
    "Not today.",
    "Was that the speech?",
    "I have places to be.",
    "You'll make fine scrap.",
    "Louder doesn't make it true.",
    "Tell it to the dark.",
    "I've been dead before. It wore off.",
    "Sure you will.",
    "Mind the ship.",
    "That's nice. Move.",
    "The last one said that too.",
    "Droid, write down that I don't care.",
    "Next.",
};

inline constexpr Line kChronianRemark[]{
    "You opened my pod. My hours are yours now.",
    "Lead on, rescuer. I will keep up.",
    "Wherever your ship goes, mine will follow.",
    "I had counted my last seconds. Let me spend the rest at your side.",
};

// Both of this talker's lists are paired with the droid's sounds for the same situations, so a
// change to those sounds is heard here too.
inline constexpr Line kSolargonAttack[]{
    "I have nested in brighter things than you.",
    "You are a cinder with opinions.",
    "Run, little spark. I like my meals warmed up.",
    "There is no shade deep enough.",
    "I was old when your sun was lit.",
};
// A list of two has no inner lines, so both are equally likely.
inline constexpr Line kSolargonProtect[]{
    "You would scratch at a star?",
    "My scales were forged in worse than this.",
};

inline constexpr Line kCrabma[]{"Pinch first. Pinch later too.", "My rock. My lava. My lunch.",
                                "Come closer. Sideways is fine."};
// The closing "Hmph." is an outer entry among eight, drawn 1 time in 14. Its five characters take
// a third of a second to read, so the fixed extra second makes up most of its stay.
inline constexpr Line kDumart[]{
    "Who is walking on my sand?",
    "I was having such a nice lie-down.",
    "Small thing. Flat thing, soon.",
    "I do not go around.",
    "You are in the way of where I will be.",
    "Slow to anger. Slower to stop.",
    "The dunes are full of people who hurried me.",
    "Hmph.",
};
inline constexpr Line kGorilax[]{"My trees!", "I have two fists and one idea.", "Bow, or be folded.",
                                 "The loudest is king. I AM THE LOUDEST."};
inline constexpr Line kIcety[]{"You look warm. I can fix that.", "Stay a while. Stay an age.",
                               "The ice keeps everything I give it."};
inline constexpr Line kBluerryAttack[]{"Surprise!", "Not a berry!", "You really should look down more."};
// A separate list from the attack lines because the table is searched by talker and situation
// together: a Scan request finds these, and an Attack request the ones above.
inline constexpr Line kBluerryScan[]{
    "Nobody here.",
    "Just a berry. Move along.",
    "Rustle, rustle.",
    "Is it gone yet?",
    "A little closer... a little closer...",
    "I am very ripe and very harmless.",
};
inline constexpr Line kMonskito[]{"Just a sip!", "I brought the whole family."};
inline constexpr Line kRockster[]{"You tripped over the wrong boulder.",
                                  "I have all the time in the ground."};
// It does not always bother to speak.
inline constexpr Line kShork[]{"I only want to show you my teeth.", ""};
inline constexpr Line kTreeman[]{"Keep off the grass.", "You will make good soil.",
                                 "I have stood here longer than your kind has stood at all.",
                                 "Leave, or be planted."};
inline constexpr Line kTurbox[]{"Clear the path!", "Too slow. Much too slow.", "I stop for nothing."};
inline constexpr Line kBoxaur[]{
    "Put them up!",
    "Left. Right. Good night.",
    "You call that a guard?",
    "Undefeated in this whole clearing.",
    "I'll even let you swing first.",
    "No biting. That's my job.",
    "Stay down, it's kinder.",
    "Who's next?",
};
inline constexpr Line kClopant[]{
    "For the nest!",
    "We saw you. All of us.",
    "Step on one, meet the rest.",
    "Too big to carry. Cut it up.",
    "The eggs are hungry.",
    "We have counted you. It did not take long.",
    "One eye each, and every one on you.",
};
inline constexpr Line kNameless[]{"You have no word for me.", "Look away. It will not help.",
                                  "I was here before the maps."};

// Stand for the world's seed and the agent's name.
inline constexpr Line kSeedMark = "{seed}";
// Marks are matched letter for letter, braces included, and only the first of each kind in a line
// is replaced. A line that repeats a mark would show the second one as it is written here.
inline constexpr Line kNameMark = "{name}";

// The third line carries both marks. Its stay in the bubble is worked out from the finished text,
// so a long name keeps it up longer.
inline constexpr Line kEmpire[]{
    "Halt. You are existing in a restricted area.",
    "The Empire thanks you for your surrender.",
    "You have broken {seed} laws. Being called {name} is one of them.",
    "Your trial was held this morning. It went badly.",
    "This sun is Imperial property. So is the dark.",
    "Remain calm while you are corrected.",
    "There is no eclipse. Reports of an eclipse are treason.",
    "Ammunition spent on you will be billed to your family.",
    "Unlicensed droid detected. Unlicensed pilot attached.",
    "Order is mandatory. Gratitude is expected.",
    "Appeals may be lodged by the deceased in person.",
};

}  // namespace kelvoran::script
