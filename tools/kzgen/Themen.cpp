// What each emoji card picture shows, and which pictures look alike. One subject for each animal
// or thing, however it is drawn: a dog's face and a whole dog are both "dog", a bus seen from the
// side and from the front are both "bus". Pictures of different subjects that a small child could
// still take for one another at a glance stand together in one row of the look-alike table: a
// mouse's and a hamster's face, a dolphin and a whale, a green "I" and a green "1". The table names
// the drawn cards by their shape or number; their colour is judged apart (kartenSehenGleichAus): a
// red square and a red diamond look alike, a red and a blue square do not. Two cards look alike
// when they show one subject or stand in one look-alike row, and no group holds two cards that look
// alike. Variants that no group uses stand here too, so that a twin put into a group later is
// caught.
#include "Gruppen.h"

#include <QHash>

namespace kzgen {

namespace {

const ThemenZeile kThemen[] = {
    // Mammals
    {"dog", "🐶 🐕 🐩 🦮 🐕‍🦺"}, {"cat", "🐱 🐈 🐈‍⬛"}, {"mouse", "🐭 🐁 🐀"}, {"hamster", "🐹"},
    {"rabbit", "🐰 🐇"}, {"fox", "🦊"}, {"bear", "🐻 🐻‍❄️"}, {"panda", "🐼"}, {"koala", "🐨"},
    {"tiger", "🐯 🐅"}, {"lion", "🦁"}, {"cattle", "🐮 🐄 🐂 🐃"}, {"pig", "🐷 🐖 🐽"},
    {"monkey", "🐵 🐒 🙈 🙉 🙊"}, {"wolf", "🐺"}, {"boar", "🐗"}, {"horse", "🐴 🐎"}, {"unicorn", "🦄"},
    {"zebra", "🦓"}, {"gorilla", "🦍"}, {"orangutan", "🦧"}, {"elephant", "🐘"}, {"hippo", "🦛"},
    {"rhino", "🦏"}, {"camel", "🐪 🐫"}, {"giraffe", "🦒"}, {"kangaroo", "🦘"}, {"bison", "🦬"},
    {"sheep", "🐑 🐏"}, {"llama", "🦙"}, {"goat", "🐐"}, {"deer", "🦌"}, {"leopard", "🐆"}, {"raccoon", "🦝"},
    {"skunk", "🦨"}, {"badger", "🦡"}, {"beaver", "🦫"}, {"otter", "🦦"}, {"sloth", "🦥"},
    {"chipmunk", "🐿️"}, {"hedgehog", "🦔"}, {"mammoth", "🦣"}, {"moose", "🫎"}, {"donkey", "🫏"},
    {"paw prints", "🐾"},
    // Birds, fish, reptiles and small creatures
    {"chicken", "🐔 🐓"}, {"penguin", "🐧"}, {"bird", "🐦 🐦‍⬛"}, {"chick", "🐤 🐣 🐥"}, {"duck", "🦆"},
    {"eagle", "🦅"}, {"owl", "🦉"}, {"bat", "🦇"}, {"bee", "🐝"}, {"caterpillar", "🐛"}, {"butterfly", "🦋"},
    {"snail", "🐌"}, {"ladybird", "🐞"}, {"ant", "🐜"}, {"cricket", "🦗"}, {"spider", "🕷️"},
    {"scorpion", "🦂"}, {"turtle", "🐢"}, {"snake", "🐍"}, {"lizard", "🦎"}, {"tyrannosaurus", "🦖"},
    {"sauropod", "🦕"}, {"octopus", "🐙 🦑"}, {"shrimp", "🦐 🍤"}, {"lobster", "🦞"}, {"crab", "🦀"},
    {"blowfish", "🐡"}, {"fish", "🐟 🐠"}, {"dolphin", "🐬"}, {"whale", "🐳 🐋"}, {"shark", "🦈"},
    {"crocodile", "🐊"}, {"turkey", "🦃"}, {"peacock", "🦚"}, {"parrot", "🦜"}, {"swan", "🦢"},
    {"flamingo", "🦩"}, {"dove", "🕊️"}, {"dodo", "🦤"}, {"feather", "🪶 🪽"}, {"seal", "🦭"},
    {"beetle", "🪲"}, {"cockroach", "🪳"}, {"mosquito", "🦟"}, {"fly", "🪰"}, {"worm", "🪱"},
    {"microbe", "🦠"}, {"shell", "🐚"}, {"coral", "🪸"}, {"jellyfish", "🪼"}, {"dragon", "🐲 🐉"},
    {"goose", "🪿"}, {"spider web", "🕸️"}, {"frog", "🐸"}, {"nest", "🪺 🪹"},
    // Fruit, vegetables and sweets
    {"grapes", "🍇"}, {"melon", "🍈"}, {"watermelon", "🍉"}, {"tangerine", "🍊"}, {"lemon", "🍋"},
    {"banana", "🍌"}, {"pineapple", "🍍"}, {"mango", "🥭"}, {"apple", "🍎 🍏"}, {"pear", "🍐"},
    {"peach", "🍑"}, {"cherries", "🍒"}, {"strawberry", "🍓"}, {"blueberries", "🫐"}, {"kiwi", "🥝"},
    {"tomato", "🍅"}, {"olive", "🫒"}, {"coconut", "🥥"}, {"avocado", "🥑"}, {"aubergine", "🍆"},
    {"potato", "🥔 🍠"}, {"carrot", "🥕"}, {"corn", "🌽"}, {"chili", "🌶️"}, {"bell pepper", "🫑"},
    {"cucumber", "🥒"}, {"leafy greens", "🥬"}, {"broccoli", "🥦"}, {"garlic", "🧄"}, {"onion", "🧅"},
    {"mushroom", "🍄"}, {"peanuts", "🥜"}, {"beans", "🫘"}, {"chestnut", "🌰"}, {"ginger", "🫚"},
    {"pea pod", "🫛"}, {"ice cream", "🍦 🍨 🍧"}, {"doughnut", "🍩"}, {"cookie", "🍪 🥠 🍘"},
    {"cake", "🎂 🍰"}, {"cupcake", "🧁"}, {"pie", "🥧"}, {"chocolate", "🍫"}, {"candy", "🍬"},
    {"lollipop", "🍭"}, {"custard", "🍮"}, {"honey", "🍯"}, {"baby bottle", "🍼"}, {"milk", "🥛"},
    {"juice box", "🧃"}, {"cup with straw", "🥤 🧋"}, {"tea", "🍵"}, {"dango", "🍡"}, {"waffle", "🧇"},
    {"pancakes", "🥞"}, {"pumpkin", "🎃"}, {"popcorn", "🍿"}, {"pretzel", "🥨"}, {"croissant", "🥐"},
    {"tamale", "🫔"}, {"butter", "🧈"},
    // Food and drink
    {"bread", "🍞"}, {"baguette", "🥖"}, {"flatbread", "🫓"}, {"bagel", "🥯"}, {"cheese", "🧀"},
    {"egg", "🥚 🍳"}, {"bacon", "🥓"}, {"steak", "🥩"}, {"drumstick", "🍗 🍖"}, {"hot dog", "🌭"},
    {"burger", "🍔"}, {"fries", "🍟"}, {"pizza", "🍕"}, {"sandwich", "🥪"}, {"taco", "🌮"}, {"burrito", "🌯"},
    {"stuffed flatbread", "🥙"}, {"falafel", "🧆"}, {"pot of food", "🍲 🥘"}, {"fondue", "🫕"}, {"bowl", "🥣"},
    {"salad", "🥗"}, {"tin", "🥫"}, {"bento", "🍱"}, {"rice ball", "🍙"}, {"rice", "🍚"}, {"curry", "🍛"},
    {"noodles", "🍝 🍜"}, {"oden", "🍢"}, {"sushi", "🍣"}, {"fish cake", "🍥"}, {"moon cake", "🥮"},
    {"dumpling", "🥟"}, {"takeout box", "🥡"}, {"oyster", "🦪"}, {"coffee", "☕"}, {"teapot", "🫖"},
    {"tropical drink", "🍹"}, {"pouring glass", "🫗"}, {"mate", "🧉"}, {"ice cube", "🧊"},
    {"chopsticks", "🥢"}, {"fork and knife", "🍴 🍽️"}, {"spoon", "🥄"}, {"kitchen knife", "🔪"},
    {"jar", "🫙"}, {"amphora", "🏺"}, {"salt", "🧂"},
    // Vehicles and the road
    {"locomotive", "🚂"}, {"railway car", "🚃 🚞 🚋"}, {"high-speed train", "🚄 🚅 🚝"}, {"train", "🚆"},
    {"metro", "🚇"}, {"tram", "🚈 🚊"}, {"bus", "🚌 🚎 🚍"}, {"ambulance", "🚑 🚐"},
    {"fire engine", "🚒"}, {"police car", "🚓 🚔"}, {"taxi", "🚕 🚖"}, {"car", "🚗 🚙 🚘"}, {"pickup", "🛻"},
    {"lorry", "🚚 🚛"}, {"tractor", "🚜"}, {"racing car", "🏎️"}, {"motorcycle", "🏍️"}, {"scooter", "🛵"},
    {"wheelchair", "🦽 🦼"}, {"auto rickshaw", "🛺"}, {"bicycle", "🚲"}, {"kick scooter", "🛴"},
    {"skateboard", "🛹"}, {"roller skate", "🛼"}, {"fuel pump", "⛽"}, {"police light", "🚨"},
    {"traffic light", "🚦 🚥"}, {"stop sign", "🛑"}, {"roadworks", "🚧"}, {"anchor", "⚓"},
    {"ring buoy", "🛟"}, {"sailboat", "⛵"}, {"canoe", "🛶"}, {"motor boat", "🚤 🛥️"},
    {"ship", "🚢 🛳️ ⛴️"}, {"aeroplane", "✈️ 🛩️ 🛫 🛬"}, {"parachute", "🪂"}, {"helicopter", "🚁"},
    {"cable car", "🚠 🚟 🚡"}, {"satellite", "🛰️"}, {"rocket", "🚀"}, {"flying saucer", "🛸"},
    {"wheel", "🛞"}, {"parking", "🅿️"}, {"children crossing", "🚸"}, {"no entry", "⛔"}, {"suitcase", "🧳"},
    {"oil drum", "🛢️"}, {"sled", "🛷"}, {"seat", "💺"}, {"railway track", "🛤️"}, {"chequered flag", "🏁"},
    {"toolbox", "🧰"}, {"ticket", "🎫"}, {"world map", "🗺️ 🗾"}, {"compass", "🧭"}, {"key", "🔑 🗝️"},
    {"hook", "🪝"}, {"wrench", "🔧"},
    // Sports, games and parties
    {"soccer ball", "⚽"}, {"baseball", "⚾ 🥎"}, {"basketball", "🏀"}, {"volleyball", "🏐"},
    {"american football", "🏈 🏉"}, {"tennis", "🎾 🏸 🥍"}, {"frisbee", "🥏"}, {"bowling", "🎳"},
    {"cricket bat", "🏏"}, {"hockey", "🏑 🏒"}, {"table tennis", "🏓"}, {"boxing glove", "🥊"},
    {"martial arts", "🥋"}, {"goal", "🥅"}, {"golf", "⛳"}, {"ice skate", "⛸️"}, {"fishing rod", "🎣"},
    {"goggles", "🥽 🤿"}, {"running shirt", "🎽"}, {"skis", "🎿"}, {"curling stone", "🥌"}, {"dart", "🎯"},
    {"yo-yo", "🪀"}, {"kite", "🪁"}, {"pool ball", "🎱"}, {"glass ball", "🔮 🪩"}, {"game controller", "🎮"},
    {"joystick", "🕹️"}, {"die", "🎲"}, {"jigsaw", "🧩"}, {"teddy bear", "🧸"}, {"piñata", "🪅"},
    {"nesting dolls", "🪆"}, {"chess pawn", "♟️"}, {"mahjong", "🀄"}, {"flower cards", "🎴"},
    {"palette", "🎨"}, {"thread", "🧵"}, {"yarn", "🧶"}, {"trophy", "🏆"}, {"medal", "🥇 🥈 🥉 🎖️"},
    {"circus tent", "🎪"}, {"slide", "🛝"}, {"carousel", "🎠"}, {"roller coaster", "🎢"}, {"boomerang", "🪃"},
    {"bow and arrow", "🏹"}, {"balloon", "🎈"}, {"party popper", "🎉"}, {"fireworks", "🎆 🎇"},
    {"firecracker", "🧨"}, {"carp streamer", "🎏"}, {"knot", "🪢"}, {"spade suit", "♠️"},
    {"diamond suit", "♦️"}, {"wind chime", "🎐"},
    // Plants, sky and weather
    {"cherry blossom", "🌸 💮"}, {"lotus", "🪷"}, {"rosette", "🏵️"}, {"rose", "🌹 🥀"}, {"hibiscus", "🌺"},
    {"sunflower", "🌻 🌼"}, {"tulip", "🌷 💐"}, {"hyacinth", "🪻"}, {"seedling", "🌱"}, {"potted plant", "🪴"},
    {"fir tree", "🌲 🎄"}, {"deciduous tree", "🌳"}, {"palm tree", "🌴"}, {"cactus", "🌵"},
    {"sheaf of rice", "🌾"}, {"herb", "🌿 🍃"}, {"clover", "🍀 ☘️"}, {"maple leaf", "🍁"},
    {"fallen leaves", "🍂"}, {"moon", "🌙 🌕 🌚 🌑 🌛 🌜 🌝"}, {"thermometer", "🌡️"}, {"sun", "☀️ 🌞"},
    {"planet", "🪐"}, {"star", "⭐ 🌟 🌠"}, {"milky way", "🌌"},
    {"cloud", "☁️ ⛅ 🌤️ 🌥️ 🌦️ ⛈️ 🌩️ 🌫️ 🌧️ 🌨️"}, {"tornado", "🌪️"}, {"wind", "🌬️"},
    {"cyclone", "🌀"}, {"rainbow", "🌈"}, {"umbrella", "☔ 🌂 ⛱️ ☂️"}, {"lightning", "⚡"},
    {"snowflake", "❄️"}, {"snowman", "⛄ ☃️"}, {"comet", "☄️"}, {"fire", "🔥"}, {"droplet", "💧 💦"},
    {"wave", "🌊"}, {"rock", "🪨"}, {"wood", "🪵"}, {"bamboo", "🎋 🎍"}, {"bubbles", "🫧"},
    // Places and buildings
    {"earth", "🌍 🌎 🌏 🌐"}, {"mountain", "🏔️ 🗻 ⛰️"}, {"volcano", "🌋"}, {"camping", "🏕️"},
    {"beach", "🏖️"}, {"desert", "🏜️"}, {"island", "🏝️"}, {"national park", "🏞️"}, {"stadium", "🏟️"},
    {"classical building", "🏛️ 🏦"}, {"crane", "🏗️"}, {"bricks", "🧱"}, {"hut", "🛖"},
    {"house", "🏠 🏡 🏘️ 🏚️"}, {"office", "🏢 🏬"}, {"post office", "🏤 🏣"}, {"hospital", "🏥"},
    {"hotel", "🏨"}, {"shop", "🏪"}, {"school", "🏫"}, {"factory", "🏭"}, {"castle", "🏰 🏯"}, {"tower", "🗼"},
    {"statue of liberty", "🗽"}, {"church", "⛪ 💒"}, {"mosque", "🕌"}, {"hindu temple", "🛕"},
    {"synagogue", "🕍"}, {"shrine", "⛩️"}, {"fountain", "⛲"}, {"city", "🏙️ 🌇 🌃 🌆"},
    {"sunrise", "🌅 🌄"}, {"bridge", "🌉 🌁"}, {"hot springs", "♨️"}, {"barber pole", "💈"}, {"moai", "🗿"},
    {"motorway", "🛣️"}, {"cash machine", "🏧"}, {"bus stop", "🚏"}, {"placard", "🪧"},
    {"moon viewing", "🎑"}, {"station", "🚉"}, {"lift", "🛗"}, {"ferris wheel", "🎡"}, {"round pushpin", "📍"},
    {"pirate flag", "🏴‍☠️"}, {"japan", "🇯🇵"}, {"canada", "🇨🇦"}, {"brazil", "🇧🇷"},
    {"united kingdom", "🇬🇧"}, {"switzerland", "🇨🇭"}, {"sweden", "🇸🇪"}, {"south africa", "🇿🇦"},
    {"germany", "🇩🇪"}, {"tent", "⛺"},
    // Faces
    {"grinning", "😀 😃 😄 😁"}, {"tears of joy", "😂 🤣"}, {"smiling", "🙂 🙃"}, {"winking", "😉"},
    {"halo", "😇"}, {"hearts", "🥰"}, {"heart eyes", "😍"}, {"star-struck", "🤩"}, {"blowing a kiss", "😘"},
    {"yum", "😋"}, {"tongue out", "😛"}, {"winking tongue", "😜 🤪"}, {"money mouth", "🤑"}, {"hugging", "🤗"},
    {"hand over mouth", "🤭 🫢"}, {"shushing", "🤫"}, {"thinking", "🤔"}, {"zipped mouth", "🤐"},
    {"raised eyebrow", "🤨"}, {"neutral", "😐 😑"}, {"smirking", "😏"}, {"unamused", "😒"},
    {"rolling eyes", "🙄"}, {"grimacing", "😬"}, {"pensive", "😔"}, {"sleeping", "😴 😪"}, {"drooling", "🤤"},
    {"mask", "😷"}, {"thermometer face", "🤒"}, {"bandage", "🤕"}, {"nauseated", "🤢"}, {"vomiting", "🤮"},
    {"hot", "🥵"}, {"cold", "🥶"}, {"woozy", "🥴"}, {"dizzy", "😵"}, {"exploding head", "🤯"},
    {"cowboy", "🤠"}, {"partying", "🥳"}, {"sunglasses face", "😎"}, {"nerd", "🤓"}, {"monocle", "🧐"},
    {"open mouth", "😮 😲 😯"}, {"flushed", "😳"}, {"pleading", "🥺"}, {"fearful", "😨"}, {"crying", "😭 😢"},
    {"screaming", "😱"}, {"steam", "😤"}, {"pouting", "😡"}, {"devil", "😈 👿"}, {"skull", "💀 ☠️"},
    {"poo", "💩"}, {"ogre", "👹"}, {"ghost", "👻"}, {"alien", "👽"}, {"robot", "🤖"}, {"cat face", "😺"},
    {"melting", "🫠"}, {"sneezing", "🤧"}, {"saluting", "🫡"}, {"peeking", "🫣"}, {"lying", "🤥"},
    {"shaking", "🫨"}, {"cursing", "🤬"}, {"smiling eyes", "😊 ☺️ 😆"}, {"frowning", "🙁 ☹️ 😞 😟 😕 🫤"},
    {"angry", "😠"}, {"hushed", "😦 😧 😰"}, {"relieved", "😌"}, {"zany", "😝"}, {"no mouth", "😶"}, {"spiral eyes", "😵‍💫"},
    // Clothes and things at home
    {"glasses", "👓 🕶️"}, {"safety vest", "🦺"}, {"shirt with tie", "👔"}, {"t-shirt", "👕 👚"},
    {"jeans", "👖"}, {"scarf", "🧣"}, {"gloves", "🧤"}, {"coat", "🧥 🥼"}, {"socks", "🧦"}, {"dress", "👗"},
    {"kimono", "👘"}, {"sari", "🥻"}, {"swimsuit", "🩱 👙"}, {"shorts", "🩳"}, {"purse", "👛 👜"},
    {"backpack", "🎒"}, {"leather shoe", "👞 🥿"}, {"trainer", "👟"}, {"hiking boot", "🥾 👢"},
    {"high heel", "👠"}, {"sandal", "👡 🩴"}, {"ballet shoes", "🩰"}, {"crown", "👑"}, {"sun hat", "👒"},
    {"mortarboard", "🎓"}, {"cap", "🧢"}, {"rescue helmet", "⛑️"}, {"lipstick", "💄"}, {"jewel", "💍 💎"},
    {"bell", "🔔 🛎️"}, {"ribbon", "🎀"}, {"bed", "🛏️"}, {"sofa", "🛋️"}, {"chair", "🪑"},
    {"toilet", "🚽"}, {"bathtub", "🛁"}, {"lotion", "🧴"}, {"broom", "🧹"}, {"basket", "🧺"},
    {"toilet roll", "🧻"}, {"bucket", "🪣"}, {"soap", "🧼"}, {"sponge", "🧽"}, {"fire extinguisher", "🧯"},
    {"trolley", "🛒"}, {"door", "🚪"}, {"mirror", "🪞"}, {"window", "🪟"}, {"candle", "🕯️"},
    {"light bulb", "💡"}, {"torch", "🔦"}, {"alarm clock", "⏰ 🕰️"}, {"hourglass", "⌛ ⏳"},
    {"toothbrush", "🪥"}, {"shower", "🚿"}, {"safety pin", "🧷"}, {"mousetrap", "🪤"}, {"folding fan", "🪭"},
    {"ladder", "🪜"},
    // Music, school and tools
    {"saxophone", "🎷"}, {"accordion", "🪗"}, {"guitar", "🎸"}, {"piano", "🎹"}, {"trumpet", "🎺"},
    {"violin", "🎻"}, {"banjo", "🪕"}, {"drum", "🥁 🪘"}, {"microphone", "🎤 🎙️"}, {"headphones", "🎧"},
    {"radio", "📻"}, {"mobile phone", "📱"}, {"laptop", "💻"}, {"keyboard", "⌨️"}, {"printer", "🖨️"},
    {"computer mouse", "🖱️"}, {"camera", "📷 📹 📸"}, {"television", "📺"}, {"clapper board", "🎬"},
    {"telephone", "☎️ 📞 📠"}, {"pager", "📟"}, {"battery", "🔋"}, {"plug", "🔌"},
    {"book", "📖 📔 📕 📚 📓 📗 📘 📙"}, {"scroll", "📜"}, {"newspaper", "📰"}, {"label", "🏷️"},
    {"money bag", "💰"}, {"coin", "🪙"}, {"envelope", "✉️"}, {"parcel", "📦"}, {"mailbox", "📫 📮 📪 📬 📭"},
    {"pencil", "✏️ 📝 🖍️"}, {"fountain pen", "✒️"}, {"paintbrush", "🖌️"}, {"folder", "📁 📂"},
    {"calendar", "📅 📆 🗓️"}, {"pushpin", "📌"}, {"paperclip", "📎"}, {"scissors", "✂️"},
    {"padlock", "🔒 🔓 🔐"}, {"hammer", "🔨"}, {"axe", "🪓"}, {"screwdriver", "🪛"}, {"nut and bolt", "🔩"},
    {"gear", "⚙️"}, {"magnet", "🧲"}, {"test tube", "🧪"}, {"microscope", "🔬"}, {"telescope", "🔭"},
    {"satellite dish", "📡"}, {"stethoscope", "🩺"}, {"abacus", "🧮"}, {"maracas", "🪇"}, {"flute", "🪈"},
    {"musical score", "🎼"}, {"triangular ruler", "📐"}, {"magnifying glass", "🔍 🔎"}, {"scales", "⚖️"},
    {"saw", "🪚"}, {"floppy disk", "💾"}, {"loudspeaker", "📢 📣"}, {"musical note", "🎵 🎶"},
    {"ruler", "📏"}, {"sewing needle", "🪡"}, {"letters", "🔤"}, {"pen", "🖊️"},
    // People
    {"baby", "👶"}, {"boy", "👦 🧒"}, {"girl", "👧"}, {"blond person", "👱"}, {"bearded man", "🧔"},
    {"woman", "👩"}, {"old man", "👴"}, {"old woman", "👵"}, {"raising hand", "🙋"}, {"arms crossed", "🙅"},
    {"shrugging", "🤷"}, {"gesture", "🙆 💁 🙇"}, {"police officer", "👮"}, {"detective", "🕵️"},
    {"guard", "💂"}, {"ninja", "🥷"}, {"construction worker", "👷"}, {"prince", "🤴"}, {"princess", "👸"},
    {"turban", "👳"}, {"chinese cap", "👲"}, {"headscarf", "🧕"}, {"tuxedo", "🤵"}, {"bride", "👰"},
    {"pregnant", "🤰 🤱"}, {"angel", "👼"}, {"santa", "🎅 🤶"}, {"superhero", "🦸"}, {"mage", "🧙"},
    {"fairy", "🧚"}, {"vampire", "🧛"}, {"merperson", "🧜"}, {"elf", "🧝"}, {"genie", "🧞"},
    {"zombie", "🧟 🧌"}, {"pamper", "💆 💇 🧖"}, {"walking", "🚶 🏃"}, {"dancing", "💃 🕺"},
    {"bunny ears", "👯"}, {"climbing", "🧗"}, {"fencing", "🤺"}, {"horse racing", "🏇"}, {"skiing", "⛷️ 🏂"},
    {"golfing", "🏌️"}, {"surfing", "🏄"}, {"rowing", "🚣"}, {"swimming", "🏊"}, {"bouncing ball", "⛹️"},
    {"weightlifting", "🏋️"}, {"cycling", "🚴"}, {"cartwheel", "🤸"}, {"juggling", "🤹"},
    {"lotus position", "🧘"}, {"in bed", "🛌"}, {"astronaut", "🧑‍🚀"}, {"firefighter", "🧑‍🚒"},
    {"cook", "🧑‍🍳"}, {"farmer", "🧑‍🌾"}, {"teacher", "🧑‍🏫"}, {"artist", "🧑‍🎨"},
    {"singer", "🧑‍🎤"}, {"technologist", "🧑‍💻"}, {"family", "👪"}, {"couple", "💑"},
    {"wrestling", "🤼"}, {"pilot", "🧑‍✈️"}, {"mechanic", "🧑‍🔧"}, {"scientist", "🧑‍🔬"},
    {"judge", "🧑‍⚖️"}, {"office worker", "🧑‍💼"}, {"factory worker", "🧑‍🏭"}, {"feeding a baby", "🧑‍🍼"},
    {"holding hands", "🧑‍🤝‍🧑"}, {"handball", "🤾"}, {"water polo", "🤽"}, {"standing", "🧍"},
    {"kneeling", "🧎"}, {"student", "🧑‍🎓"}, {"hug", "🫂"}, {"bathing", "🛀"},
    {"wheelchair user", "🧑‍🦽 🧑‍🦼"}, {"health worker", "🧑‍⚕️"}, {"white cane", "🧑‍🦯"},
    // The Joker and Bonus figures
    {"joker card", "🃏"}, {"clown", "🤡"}, {"masks", "🎭"}, {"villain", "🦹"}, {"disguise", "🥸"},
    {"magic wand", "🪄"}, {"top hat", "🎩"}, {"gift", "🎁"},
};

// Pictures of different subjects that look alike at a glance, judged by the picture as the
// generator draws it, not by the name: each row one set, any two pictures of a row look alike.
const char* const kDoppelgaenger[] = {
    // Animals: the same shape of head or body, told apart only by size, colour or a detail
    "🐭 🐹", "🐭 🐨", "🐹 🐨", "🐗 🐷 🐖 🐽", "🐇 🐁", "🐻 🐹", "🦝 🐨", "🦝 🐼", "🦌 🫎", "🐬 🐳 🐋 🦈", "🦛 🦏", "🐘 🦣",
    "🐱 🐯 😺", "🐈 🐈‍⬛ 🐆 🐅", "🐴 🦄 🦓 🫏", "🐶 🐺", "🦍 🦧 🐒", "🦙 🐑 🐏", "🐂 🐃 🦬",
    "🦨 🦡", "🦫 🐿️", "🐻‍❄️ 🐼", "🐐 🦌", "🦛 🦬", "🦭 🦦",
    // Birds, fish and bugs
    "🦢 🪿 🕊️", "🦗 🪳", "🦟 🪰", "🦅 🦇", "🐦 🐦‍⬛ 🐤", "🦎 🐊", "🐜 🕷️", "🦖 🐊", "🦃 🐓 🐔",
    "🦃 🦚", "🦐 🦞 🦀", "🐎 🐪", "🐟 🐬", "🐙 🪼",
    // Fruit, vegetables and food
    "🍎 🍅", "🍅 🍊", "🍏 🍐", "🍊 🍑 🥭", "🧄 🧅", "🍞 🥪", "🥩 🍖", "🍚 🍛", "🍚 🥣", "🌮 🥙",
    "🥯 🍩", "☕ 🍵", "🥛 🥤 🍵", "🫘 🌰", "🧇 🥞", "🍤 🥐", "🧀 🧈", "🥚 🥔",
    // Plants and sky
    "🌹 🌷", "🌸 💮 🪷 🌺", "🌻 🌼 🏵️", "🌱 🌿 🍃", "🍁 🍂", "🌝 🌞", "🌪️ 🌀", "🌴 🏝️", "🌵 🏜️",
    // Vehicles and the road: trains seen from the front, cars, motorbikes, lanes to the horizon
    "🚆 🚊 🚉 🚋 🚈", "🚃 🚞 🚟", "🚗 🚙 🚘 🛻", "🏍️ 🛵", "🛤️ 🛣️", "🛑 ⛔", "⛽ 📮", "🚤 🚣",
    // Sports and games
    "⚽ 🏐", "⚾ 🏐", "🏏 🏑 🏒", "⛸️ 🛼", "🎿 ⛷️", "🎾 🏸 🏓", "🪀 🎈", "🎮 🕹️",
    // Clothes and things at home: every shoe is a shoe, every pair of glasses a pair of glasses
    "👞 🥿 👟 🥾 👢 👠 👡 🩴 🩰", "👓 🕶️ 🥽 🤿", "👕 👚 👔", "👖 🩳", "🪡 🧷", "🪡 🧵", "🧹 🪥", "🧤 🧦",
    "👗 🩱", "👜 🧺", "🛏️ 🛋️", "🔔 🛎️ 💡",
    // Buildings: tall houses that differ only by their sign, little houses with a sign
    "🏢 🏬 🏥 🏨", "🏤 🏫", "🏣 🏪", "🏠 🏫", "🏥 🏪",
    // Faces: round yellow faces that differ only by the mouth, the eyes or a small sign
    "🙂 🙃 😉 😐 😑 😶 😏 😒 🙄 😔 😌 🤨 🫤 😕 🙁 ☹️ 😞 😟 🤒 🥴",
    "😀 😃 😄 😁 😆 😊 ☺️ 🙂", "😁 😬 🤐", "😂 🤣 😭 😢 😥 🥲", "😋 😛 😜 🤪 😝", "🥰 😍 🤩 😘 😻",
    "🤭 🫢 🤫 🤔 🫡", "🤗 🫣", "😴 😪 🤤", "😮 😯 😲 😳 🥺 🥹 😦 😧 😨 😰 😱 🫨", "😡 🥵 🤬 👿",
    "😤 😠", "😎 🤓 🧐 🥸", "😵 😵‍💫 🥴", "😷 🤐", "🤗 🤔",
    // People: figures that differ only by what their arms do, faces that differ only by the hair
    "🙋 🙅 🤷 🙆 💁 🙇 💆 💇 🧖 🙎 🙍 🧏 🧍 🧎", "🚶 🏃 ⛹️ 🏌️ 🧍 🤾 🧑‍🦯", "🏊 🤽 🚣", "👶 👼 👴",
    "👦 🧒 👧", "👦 🧒 🤵", "👧 👩", "👦 👩", "👮 🧑‍🔧", "👳 🧑‍🍳", "👴 👵 🧓", "🤴 👸 🫅", "👮 🧑‍✈️", "🤵 🧑‍⚖️ 🧛",
    "🧑‍🎨 🧑‍🔬 🧑‍⚕️ 🧑‍🎤 🧑‍💼", "🦽 🦼 🧑‍🦽 🧑‍🦼",
    // Music, school and tools: golden horns, sticks to write and paint with, yellow rulers, grey
    // hardware
    "🎷 🎺 📯", "✏️ 🖍️ 🖊️ 🖌️", "📐 📏", "🔩 ⚙️", "🧰 🎒",
    // Characters: an upright stroke, a round ring
    "I 1 l |", "O 0",
    // The drawn shapes, in one colour: a diamond is the square turned
    "square diamond",
    // The drawn numbers, in neighbouring colours: the same digits in another order, with the bars
    // and dots swapped, are one picture mirrored to a child who cannot read
    "12 21", "13 31", "14 41", "15 51", "23 32", "24 42", "25 52", "34 43", "35 53", "45 54",
};

// An emoji with and without the variation selector U+FE0F is the same picture.
QString ohneVariante(QString emoji)
{
    return emoji.remove(QChar(0xFE0F));
}

}

std::span<const ThemenZeile> themenTabelle()
{
    return kThemen;
}

QString themaVonEmoji(const QString& emoji)
{
    static const QHash<QString, QString> themen = [] {
        QHash<QString, QString> h;
        for (const ThemenZeile& z : kThemen)
            for (const QString& e : teile(z.emoji))
                h.insert(ohneVariante(e), QString::fromUtf8(z.thema));
        return h;
    }();
    return themen.value(ohneVariante(emoji));
}

std::span<const char* const> doppelgaengerTabelle()
{
    return kDoppelgaenger;
}

bool sehenGleichAus(const QString& a, const QString& b)
{
    const QString x = ohneVariante(a), y = ohneVariante(b);
    if (x.isEmpty() || y.isEmpty())
        return false;
    if (x == y)
        return true;
    const QString thema = themaVonEmoji(x);
    if (!thema.isEmpty() && thema == themaVonEmoji(y))
        return true;
    for (const char* zeile : kDoppelgaenger) {
        QStringList bilder = teile(zeile);
        for (QString& bild : bilder)
            bild = ohneVariante(bild);
        if (bilder.contains(x) && bilder.contains(y))
            return true;
    }
    return false;
}

}
