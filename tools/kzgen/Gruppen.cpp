/*
 * Defines the picture groups the generator writes and answers questions about single cards of a
 * group. Each group carries its folder, format class, Joker count, hue, kind of motif, card list
 * and texts in five languages. Card number n counts from 1 and maps to emoji n - 1 in emoji
 * groups, or to a computed number or coloured shape in the drawn groups. kartenThema and
 * kartenZeichen turn a card into a subject and a sign that the look-alike tables can judge.
 * kartenSehenGleichAus and jokerFigur build on these two to tell cards apart and to pick Joker
 * figures that match no card. The group lists are built once, on first use, and handed out by
 * reference.
 */
#include "Gruppen.h"

namespace kzgen {

namespace {

// Builds an emoji group from a blank-separated list. The card count is taken from the list, so
// each emoji becomes one card and adding or removing one changes bilder. The five titles and
// contents are copied in the order de, en, es, fr, nl of kSprachen.
Gruppe emojiGruppe(const char* ordner, int format, int joker, int farbton, const char* liste,
                   std::array<const char*, 5> titel, std::array<const char*, 5> inhalt)
{
    Gruppe g;
    g.ordner = QString::fromUtf8(ordner);
    g.format = format;
    g.joker = joker;
    g.farbton = farbton;
    g.motiv = Motiv::Emoji;
    g.emoji = teile(liste);
    g.bilder = int(g.emoji.size());
    for (int i = 0; i < 5; ++i) {
        g.titel[i] = QString::fromUtf8(titel[i]);
        g.inhalt[i] = QString::fromUtf8(inhalt[i]);
    }
    return g;
}

Gruppe gezeichneteGruppe(const char* ordner, int format, int joker, int farbton, Motiv motiv,
                         int bilder, std::array<const char*, 5> titel,
                         std::array<const char*, 5> inhalt)
{
    // Passing an empty list leaves emoji empty, since teile drops empty parts. The motif and card
    // count are then overridden, so these cards are drawn from their number instead of being
    // looked up in a list.
    Gruppe g = emojiGruppe(ordner, format, joker, farbton, "", titel, inhalt);
    g.motiv = motiv;
    g.bilder = bilder;
    return g;
}

// The order of push_back is each group's index in StandardGruppen, which is also the folder index
// used by schreibeKartenOrdner. Inserting a group shifts every later index.
std::vector<Gruppe> baueStandard()
{
    std::vector<Gruppe> g;
    // The numbers after the folder are the format class, the Joker count and the group hue. Card
    // tints in Karten.cpp vary around that hue.
    g.push_back(emojiGruppe("Tiere", 0, 3, 30,
        "🐶 🐈 🐁 🐰 🦊 🐻 🐼 🐯 🦁 🐮 🐷 🐵 🦓 🦍 🐘 🦛 🐪 🦒 🦘 🐑 🦌 🦨 🦥 🐿️ 🦔 🐧 🦉 "
        "🦅 🐢 🐊 🐍 🐬 🦭 🦩 🦜 🐸 🐙 🐓 🐠 🐨 🦚 🦋 🐝 🐞 🦀 🐌 🦆 🦢 🐡 🐛 🪱 🐜",
        {"Tiere", "Animals", "Animales", "Animaux", "Dieren"},
        {"Hund, Katze, Löwe, Elefant und viele andere Tiere aus aller Welt.",
         "A dog, a cat, a lion, an elephant and lots of other animals from all over the world.",
         "Un perro, un gato, un león, un elefante y muchos otros animales de todo el mundo.",
         "Un chien, un chat, un lion, un éléphant et bien d'autres animaux du monde entier.",
         "Een hond, een kat, een leeuw, een olifant en nog veel meer dieren uit de hele wereld."}));
    g.push_back(emojiGruppe("Kleintiere", 1, 2, 190,
        "🐄 🐖 🐑 🐐 🐎 🐓 🐣 🦆 🪿 🐇 🐕 🐈 🐹 🦜 🦔 🐿️ 🐝 🦋 🐞 🐌 🐛 🐜 🪱 🦗 🪲 🪰 🐦 "
        "🦉 🪺 🐸 🦎 🐍 🦇 🦊 🦡 🐠 🐬 🐡 🐙 🦀 🐚 🐢 🦭 🐧 🦩 🦚 🐘 🦒 🦁 🐼 🦘 🦥",
        {"An Land, im Wasser, in der Luft",
         "On land, in water and in the air",
         "En tierra, en el agua y en el aire",
         "Sur terre, dans l'eau et dans l'air",
         "Te land, ter zee en in de lucht"},
        {"Kuh, Igel, Käfer, Frosch, Fische, Eule und Elefant: Tiere, die laufen, krabbeln, schwimmen und fliegen.",
         "A cow, a hedgehog, beetles, a frog, fish, an owl and an elephant: animals that walk, crawl, swim and fly.",
         "Una vaca, un erizo, escarabajos, una rana, peces, un búho y un elefante: animales que caminan, reptan, nadan y vuelan.",
         "Une vache, un hérisson, des scarabées, une grenouille, des poissons, un hibou et un éléphant : des animaux qui marchent, rampent, nagent et volent.",
         "Een koe, een egel, kevers, een kikker, vissen, een uil en een olifant: dieren die lopen, kruipen, zwemmen en vliegen."}));
    g.push_back(emojiGruppe("Obst", 2, 2, 100,
        "🍇 🍈 🍉 🍊 🍋 🍌 🍍 🍎 🍐 🍒 🍓 🫐 🥝 🥥 🥑 🍆 🥔 🥕 🌽 🌶️ 🫑 🥒 🥦 🧅 🍚 🥜 🌰 "
        "🫛 🫒 🍦 🍩 🍪 🍰 🧁 🥧 🍫 🍬 🍭 🍮 🍯 🍿 🥨 🥐 🥞 🥛 🧃 🍼 🥗 🥬 🧀 🍳 🍞 🥖",
        {"Obst, Gemüse und mehr",
         "Fruit, vegetables and more",
         "Frutas, verduras y mucho más",
         "Fruits, légumes et bien plus",
         "Fruit, groente en nog veel meer"},
        {"Apfel, Banane, Möhre, Käse, Brot, Kuchen, Eis und Saft: ein bunter Markt voller Leckereien.",
         "An apple, a banana, a carrot, cheese, bread, cakes, ice cream and juice: a colourful market full of treats.",
         "Una manzana, un plátano, una zanahoria, queso, pan, pasteles, helado y zumo: un mercado lleno de color y de cosas ricas.",
         "Une pomme, une banane, une carotte, du fromage, du pain, des gâteaux, une glace et du jus de fruits : un marché haut en couleur, plein de bonnes choses.",
         "Een appel, een banaan, een wortel, kaas, brood, taart, ijs en sap: een kleurrijke markt vol lekkere dingen."}));
    g.push_back(emojiGruppe("Essen", 3, 4, 20,
        "🍞 🥖 🥯 🧀 🍳 🥓 🥩 🍗 🌭 🍔 🍟 🍕 🌮 🌯 🥗 🥫 🍚 🍝 🍣 🍲 ☕ 🫖 🧊 🥢 🥄 🧂 🍿 "
        "🍦 🍰 🥐 🥨 🥛 🧃 🍯 🥞 🍪 🍫 🥜 🌽 🥕 🍅 🥔 🍌 🍇 🍉 🧁 🍓 🍒 🥒 🥦 🍋 🍍",
        {"Essen und Trinken", "Food and drink", "Comida y bebida", "Manger et boire", "Eten en drinken"},
        {"Brot, Käse, Pizza, Nudeln, Suppe, Obst und Gemüse, dazu Milch, Saft und Tee: alles, was auf den Tisch kommt.",
         "Bread, cheese, pizza, spaghetti, soup, fruit and vegetables, with milk, juice and tea to drink: everything you might find on the table.",
         "Pan, queso, pizza, espaguetis, sopa, fruta y verdura, y para beber leche, zumo y té: todo lo que se pone en la mesa.",
         "Pain, fromage, pizza, spaghettis, soupe, fruits et légumes, avec du lait, du jus et du thé : tout ce qu'on met sur la table.",
         "Brood, kaas, pizza, spaghetti, soep, fruit en groente, met melk, sap en thee: alles wat er op tafel komt."}));
    g.push_back(emojiGruppe("Fahrzeuge", 0, 2, 210,
        "🚂 🚃 🚄 🚊 🚇 🚠 🚌 🚑 🚒 🚓 🚕 🚗 🚚 🚜 🏎️ 🏍️ 🦽 🛺 🚲 🛴 🛹 🛼 🛷 ⛵ 🛶 🚤 🚢 "
        "✈️ 🚁 🪂 🛰️ 🚀 🛸 🎢 🚦 🛑 🚧 ⛽ 🅿️ 🚸 🛣️ 🚨 🚏 🌉 🛞 ⚓ 🛟 🎫 🏁 🧳 🗺️ 🧭",
        {"Fahrzeuge und Verkehr",
         "Vehicles and traffic",
         "Vehículos y tráfico",
         "Véhicules et circulation",
         "Voertuigen en verkeer"},
        {"Züge, Autos, Boote und Schiffe, Flugzeug, Hubschrauber und Rakete, dazu Ampel, Schilder, Autobahn und Brücke, Koffer, Karte und Kompass für die Reise.",
         "Trains, cars, boats and ships, a plane, a helicopter and a rocket, plus traffic lights, road signs, a motorway and a bridge, and a suitcase, map and compass for the journey.",
         "Trenes, coches, barcos, un avión, un helicóptero y un cohete, y también un semáforo, señales, una autopista y un puente, con maleta, mapa y brújula para el viaje.",
         "Trains, voitures, bateaux, un avion, un hélicoptère et une fusée, mais aussi un feu tricolore, des panneaux, une autoroute et un pont, sans oublier la valise, la carte et la boussole pour le voyage.",
         "Treinen, auto's, boten en schepen, een vliegtuig, een helikopter en een raket, en ook een verkeerslicht, verkeersborden, een snelweg en een brug, met koffer, kaart en kompas voor onderweg."}));
    g.push_back(emojiGruppe("Sport", 1, 3, 280,
        "⚽ ⚾ 🏀 🏈 🎾 🥏 🎳 🏑 🥋 🥅 ⛳ ⛸️ 🎣 🤿 🎯 🪁 🎱 🎮 ⛵ 🎲 🧩 🧸 🪆 ♟️ 🏆 🥇 🎪 "
        "🛝 🎠 🎢 🎈 🎨 🛹 🛷 🏁 🏊 🚴 🏄 🤸 🧗 ⛹️ 🏋️ ⛷️ 🤹 🏇 🪃 🎉 🧘 🛶 🎆 🎡 🪂",
        {"Sport und Spiel", "Sports and games", "Deportes y juegos", "Sports et jeux", "Sport en spel"},
        {"Bälle, Pokal, Medaille, Würfel, Puzzle, Drachen, Karussell und Feste, dazu Schwimmen, Radfahren, Reiten und Klettern.",
         "Balls, a cup and a medal, a dice, a jigsaw, a kite, a merry-go-round and parties, and swimming, cycling, riding and climbing too.",
         "Pelotas, copa, medalla, dado, puzle, cometa, tiovivo y fiestas, y también nadar, montar en bici, montar a caballo y escalar.",
         "Ballons, coupe, médaille, dé, puzzle, cerf-volant, manège et fêtes, et aussi la natation, le vélo, l'équitation et l'escalade.",
         "Ballen, een beker en een medaille, een dobbelsteen, een puzzel, een vlieger, een draaimolen en feestjes, en ook zwemmen, fietsen, paardrijden en klimmen."}));
    // A playing card is itself a thing to play with.
    g.back().keinJoker = teile("🃏");
    g.push_back(emojiGruppe("Natur", 2, 2, 130,
        "🌸 🌹 🌻 🪻 💐 🌱 🪴 🌲 🌳 🌴 🌵 🌾 🍀 🍁 🍄 🌰 🪵 🪨 🌙 ☀️ ⭐ 🌧️ 🌈 ☔ ⚡ ❄️ ⛄ "
        "💧 🌊 🔥 🌡️ 🌏 🪶 🐚 🧊 🪺 🦋 🐝 🐌 🐞 🐛 🐜 🐸 🦉 🐿️ 🦔 🐦 🌋 🏔️ 🏞️ 🪱 🐢",
        {"Natur und Wetter", "Nature and weather", "Naturaleza y clima", "Nature et météo", "Natuur en weer"},
        {"Blumen, Bäume, Blätter, Sonne, Mond, Regen, Schnee und Regenbogen, dazu Berge, ein Vulkan und kleine Tiere aus Wald und Wiese.",
         "Flowers, trees, leaves, the sun and the moon, rain, snow and a rainbow, with mountains, a volcano and little creatures from woods and meadows.",
         "Flores, árboles, hojas, el sol y la luna, lluvia, nieve y arcoíris, con montañas, un volcán y animalitos del bosque y del prado.",
         "Fleurs, arbres, feuilles, soleil et lune, pluie, neige et arc-en-ciel, avec des montagnes, un volcan et des petites bêtes des bois et des prés.",
         "Bloemen, bomen, bladeren, de zon en de maan, regen, sneeuw en een regenboog, met bergen, een vulkaan en kleine beestjes uit bos en wei."}));
    g.push_back(emojiGruppe("Gebaeude", 3, 3, 45,
        "🌍 🏔️ 🌋 🏕️ 🏖️ 🏜️ 🏝️ 🏞️ 🏟️ 🏛️ 🏗️ 🧱 🛖 🏠 🏨 🏭 🏰 🗼 🗽 ⛪ 🕌 🛕 🕍 ⛩️ ⛲ 🏙️ 🌅 "
        "🌉 🎡 🎪 🛝 🎠 🎢 🚉 🚏 🛣️ 📮 🚦 🚧 🅿️ 🚸 🗺️ 🧭 🧳 🌊 🚪 🪟 🛫 🚇 ⛳ 🌲 🗿",
        {"Häuser und Orte", "Houses and places", "Casas y lugares", "Maisons et lieux", "Huizen en plaatsen"},
        {"Haus, Hütte, Burg und Turm, Gotteshäuser, Bahnhof und Stadion, Berg, Strand und Insel, Tür, Fenster und Verkehrsschilder: mit Karte und Koffer um die Welt.",
         "A house, a hut, a castle and a tower, places of worship, a station and a stadium, a mountain, a beach and an island, a door, a window and road signs: round the world with a map and a suitcase.",
         "Casa, cabaña, castillo y torre, templos, estación y estadio, montaña, playa e isla, puerta, ventana y señales de tráfico: la vuelta al mundo con mapa y maleta.",
         "Maison, cabane, château et tour, lieux de culte, gare et stade, montagne, plage et île, porte, fenêtre et panneaux : le tour du monde avec une carte et une valise.",
         "Een huis, een hut, een kasteel en een toren, gebedshuizen, een station en een stadion, een berg, een strand en een eiland, een deur, een raam en verkeersborden: met kaart en koffer de wereld rond."}));
    g.push_back(emojiGruppe("Gesichter", 0, 5, 55,
        "😀 😂 💂 😇 😛 😍 🤑 🤔 😴 😷 🤕 😡 🥶 🤠 🥳 😎 😮 🫠 🤧 🤥 🌞 🌛 🤖 🧑‍🚀 😺 🙈 🤡 "
        "🐶 🐭 🐰 🦊 🐻 🐼 🦁 🐮 🐷 🐸 🐔 🐴 👶 👧 🧔 👱 🎅 👸 👮 👷 🧑‍🍳 🧑‍🚒 👵 🧕 😵‍💫",
        {"Lustige Gesichter", "Funny faces", "Caras divertidas", "Drôles de têtes", "Grappige gezichten"},
        {"Lachen, staunen, schlafen, frieren: lustige Gesichter von Menschen, Tieren, Sonne und Mond, die man gut auseinanderhalten muss.",
         "Laughing, surprised, sleepy or freezing: funny faces of people and animals, the sun and the moon. Look closely to tell them apart!",
         "Risueñas, sorprendidas, dormidas o muertas de frío: caras divertidas de personas, animales, el sol y la luna. ¡Fíjate bien para distinguirlas!",
         "Qui rit, qui s'étonne, qui dort, qui a froid : des drôles de têtes de gens, d'animaux, du soleil et de la lune. Regarde bien pour les reconnaître !",
         "Lachend, verbaasd, slaperig of ijskoud: grappige gezichten van mensen, dieren, de zon en de maan. Kijk goed om ze uit elkaar te houden!"}));
    g.push_back(emojiGruppe("Dinge", 1, 2, 330,
        "👓 🦺 👔 👖 🧣 ☎️ 🧥 🧦 👗 🎒 👟 👑 👒 🧢 🫖 💄 💍 🔔 🎀 🛏️ 🪑 🚽 🛁 🧴 🧹 🧺 🧻 "
        "🪣 🧼 🧽 🧯 🛒 🚪 🪞 🪟 🕯️ 🔦 ⏰ ⌛ 🔑 🚿 🧷 🪭 ☂️ 🧸 🪜 🎈 🎩 🪴 📺 🔌 🧵",
        {"Kleider und Sachen im Haus",
         "Clothes and things around the house",
         "Ropa y cosas de casa",
         "Vêtements et objets de la maison",
         "Kleding en spullen in huis"},
        {"Hüte, Kleid, Mantel und Schal, dazu Bett, Stuhl, Besen, Eimer und Schlüssel: was man anzieht und was man zu Hause findet.",
         "Hats, a dress, a coat and a scarf, and a bed, a chair, a broom, a bucket and a key: things to wear and things around the house.",
         "Sombreros, un vestido, un abrigo y una bufanda, y también una cama, una silla, una escoba, un cubo y una llave: cosas para vestirse y cosas de casa.",
         "Chapeaux, robe, manteau et écharpe, et aussi un lit, une chaise, un balai, un seau et une clé : ce qu'on porte et ce qu'on trouve à la maison.",
         "Hoeden, een jurk, een jas en een sjaal, en ook een bed, een stoel, een bezem, een emmer en een sleutel: wat je aantrekt en wat je in huis vindt."}));
    g.push_back(emojiGruppe("Musik", 2, 3, 250,
        "🎷 🪗 🎸 🎹 🎻 🥁 🪇 🪈 🎤 🎧 📻 🎵 🔔 📖 ✏️ ✒️ 🎨 ✂️ 🎓 📏 🧮 🎒 🔬 🔭 🧲 🔍 🧪 "
        "🌍 🗺️ 🏫 🔨 🔧 🪛 ⚙️ 🪚 🪜 🔦 🧵 🧶 ⚖️ 🌡️ 🩺 🔋 🔌 🧭 🧹 🔤 🪣 📢 🪩 📌 🧷",
        {"Musik, Schule und Werkzeug",
         "Music, school and tools",
         "Música, escuela y herramientas",
         "Musique, école et outils",
         "Muziek, school en gereedschap"},
        {"Gitarre, Trommel, Buch, Bleistift, Lineal, Lupe, Hammer und Säge: Dinge zum Musizieren, Lernen und Werken.",
         "A guitar, a drum, a book, a pencil, a ruler, a magnifying glass, a hammer and a saw: things for making music, learning and building.",
         "Guitarra, tambor, libro, lápiz, regla, lupa, martillo y sierra: cosas para hacer música, aprender y hacer manualidades.",
         "Guitare, tambour, livre, crayon, règle, loupe, marteau et scie : de quoi faire de la musique, apprendre et bricoler.",
         "Een gitaar, een trommel, een boek, een potlood, een liniaal, een vergrootglas, een hamer en een zaag: spullen om muziek te maken, te leren en te knutselen."}));
    // Card n of this group shows the number n itself, so bilder sets the range 1 to 60.
    g.push_back(gezeichneteGruppe("Zahlen", 0, 2, 0, Motiv::Zahlen, 60,
        {"Zahlen von 1 bis 60", "Numbers from 1 to 60", "Números del 1 al 60",
         "Nombres de 1 à 60", "Getallen van 1 tot 60"},
        {"Große bunte Zahlen, mit einem Strich für jeden Zehner und einem Punkt für jeden Einer: zum Zählen und Zahlenlernen.",
         "Big, bright numbers with a bar for every ten and a dot for every one: for counting and learning numbers.",
         "Números grandes y de colores, con una barra por cada decena y un punto por cada unidad: para contar y aprender los números.",
         "De grands nombres en couleur, avec un bâton pour chaque dizaine et un point pour chaque unité : pour compter et apprendre les nombres.",
         "Grote, bonte getallen met een streep voor elk tiental en een stip voor elke eenheid: om te tellen en getallen te leren."}));
    // Every shape in every colour but the red crescent (see formFarbe).
    g.push_back(gezeichneteGruppe("Formen", 3, 2, 300, Motiv::Formen, 59,
        {"Formen und Farben", "Shapes and colours", "Formas y colores", "Formes et couleurs",
         "Vormen en kleuren"},
        {"Kreise, Sterne, Herzen, Wolken, Blitze, Monde und Pfeile in fünf Farben: Da muss man genau hinschauen.",
         "Circles, stars, hearts, clouds, lightning bolts, moons and arrows in five colours: look carefully!",
         "Círculos, estrellas, corazones, nubes, rayos, lunas y flechas de cinco colores: ¡mira bien!",
         "Cercles, étoiles, cœurs, nuages, éclairs, lunes et flèches en cinq couleurs : ouvre bien les yeux !",
         "Cirkels, sterren, harten, wolken, bliksems, manen en pijlen in vijf kleuren: goed kijken!"}));
    return g;
}

}

// Built on the first call and kept for the rest of the run. C++ guarantees that a function-local
// static is initialised once, even when several threads call at the same time. Every caller gets a
// reference to the same vector.
const std::vector<Gruppe>& StandardGruppen()
{
    static const std::vector<Gruppe> gruppen = baueStandard();
    return gruppen;
}

// Built once, the same way as StandardGruppen. Its content texts are all empty.
const Gruppe& PrivatGruppe()
{
    static const Gruppe g = emojiGruppe("Leute", 0, 2, 160,
        "👶 👧 👱 🧔 🙋 🧑‍✈️ 🕵️ 💂 👷 🤴 🧕 🤵 👰 🎅 🦸 🧙 🧚 🧜 🧝 🧞 🚶 💃 🧗 🏇 ⛷️ 🏄 🏊 "
        "🚴 🤸 🤹 🧘 🛌 🧑‍🚀 🧑‍🚒 🧑‍🍳 🧑‍🌾 🧑‍🏫 🧑‍🎨 🧑‍💻 🧑‍🔧 🧑‍🏭 🧑‍🍼 🧑‍🤝‍🧑 🏋️ 🧑‍🦽 🤰 👵 🧑‍🎓 🫂 🛀 🪂 💑",
        {"Leute", "People", "Gente", "Les gens", "Mensen"}, {"", "", "", "", ""});
    return g;
}

// The sample group is built once like the others, also with empty content texts.
const Gruppe& BeispielGruppe()
{
    static const Gruppe g = emojiGruppe("Bauernhof", 1, 2, 60,
        "🐄 🐖 🐑 🐐 🐎 🐓 🐣 🦆 🪿 🐇 🐕 🐈 🐝 🦋 🐞 🐌 🐛 🪱 🐸 🦔 🐦 🦉 🦊 🐿️ 🧑‍🌾 🚜 🌾 "
        "🌽 🥕 🥚 🍎 🍐 🍓 🍒 🍇 🫐 🥒 🥬 🥦 🧅 🫛 🎃 🌻 🌷 🌱 🌳 🍀 🪺 🥛 🧀 🍯 🧺 🪣 🏡 🪵 🪜",
        {"Auf dem Bauernhof", "On the farm", "En la granja", "À la ferme", "Op de boerderij"},
        {"", "", "", "", ""});
    return g;
}

// Only a plain blank separates entries. Emoji made of several code points, such as sequences
// joined by zero-width joiners or followed by a variation selector, therefore stay whole.
// SkipEmptyParts drops doubled blanks and turns an empty string into an empty list.
QStringList teile(const char* utf8)
{
    return QString::fromUtf8(utf8).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

namespace {
// The shapes in the order of formNummer, and the colours of formFarbe.
const char* const kFormen[12] = {"circle", "square", "triangle", "star", "heart", "cloud",
                                 "hexagon", "lightning", "crescent", "ring", "flower", "arrow"};
// Colour names used in card subjects. Their order must match kFormFarben in Karten.cpp, which
// paints colour index i.
const char* const kFarbnamen[5] = {"red", "blue", "green", "yellow", "purple"};
// Grid place of the red crescent: crescent is shape 8 and red is colour 0, so its place is 0 * 12
// + 8.
constexpr int kRoterMond = 8;

// Shapes card n as its place in the full grid of twelve shapes by five colours. A red crescent
// on a light ground is the emblem of the Red Crescent, whose use is restricted: the grid skips it.
int formPlatz(int n)
{
    // Cards before the skipped place keep place n - 1, and every later card shifts up by one. For
    // n = 8 the place is 7 (red lightning), for n = 9 it is 9 (red ring), and the last card, n =
    // 59, lands on place 59, the purple arrow.
    return n - 1 + (n - 1 >= kRoterMond ? 1 : 0);
}
}

// The shape is the column of the grid place: the place modulo 12.
int formNummer(int n)
{
    return formPlatz(n) % 12;
}

// The colour is the row: the place divided by 12. For n = 20 the place is 20, which gives shape 8,
// the crescent, in colour 1, blue. The % 5 only matters for n beyond 60.
int formFarbe(int n)
{
    return (formPlatz(n) / 12) % 5;
}

// Multiplying by 121 and wrapping at 320 spreads consecutive numbers: 1 gets 121, 2 gets 242 and 3
// gets 43. 12 gets 172 and 21 gets 301, which lie 129 apart. The result stays in 0..319 for n >=
// 0.
int zahlFarbton(int n)
{
    // Neighbours, and numbers of the same digits in another order, lie far apart on the wheel.
    return (n * 121) % 320;
}

// Builds the subject key for a card. For emoji it is the table's subject of the card's emoji,
// which is empty when n is outside the list or the table does not know the emoji. For numbers it
// is "number n", and for shapes the colour and shape names, such as "red circle".
QString kartenThema(const Gruppe& g, int n)
{
    switch (g.motiv) {
    case Motiv::Emoji:
        return themaVonEmoji(g.emoji.value(n - 1));
    case Motiv::Zahlen:
        return QStringLiteral("number %1").arg(n);
    case Motiv::Formen:
        return QStringLiteral("%1 %2").arg(QLatin1String(kFarbnamen[formFarbe(n)]), QLatin1String(kFormen[formNummer(n)]));
    }
    // Reached only when motiv holds a value outside the three enumerators; the subject is then
    // empty.
    return {};
}

// Gives the sign the look-alike table compares: the emoji, the decimal digits, or the shape name
// alone. A blue star and a red star therefore share the sign "star", and only their colour
// separates them.
QString kartenZeichen(const Gruppe& g, int n)
{
    switch (g.motiv) {
    case Motiv::Emoji:
        return g.emoji.value(n - 1);
    case Motiv::Zahlen:
        return QString::number(n);
    case Motiv::Formen:
        return QLatin1String(kFormen[formNummer(n)]);
    }
    return {};
}

namespace {
// Whether the colours of two drawn cards lie so close that only their shapes or digits tell them
// apart. Emoji carry their own colours: the table alone judges them.
bool farbenNah(const Gruppe& g, int a, int b)
{
    switch (g.motiv) {
    case Motiv::Emoji:
        return true;
    case Motiv::Zahlen: {
        // Hues lie on a wheel of 320 steps, so the distance is taken the short way round. For
        // example, 10 and 310 are 20 apart, not 300, and count as near because 20 is under 50.
        const int abstand = qAbs(zahlFarbton(a) - zahlFarbton(b));
        return qMin(abstand, 320 - abstand) < 50;
    }
    case Motiv::Formen:
        // The shape colours are five distinct swatches, so only the same swatch counts as near.
        return formFarbe(a) == formFarbe(b);
    }
    return true;
}
}

// A shared non-empty subject decides at once. An empty subject is never compared, so two cards the
// table does not know are not alike by subject alone. Otherwise the cards look alike only when
// their colours are near and the table finds their signs alike.
bool kartenSehenGleichAus(const Gruppe& g, int a, int b)
{
    const QString thema = kartenThema(g, a);
    if (!thema.isEmpty() && thema == kartenThema(g, b))
        return true;
    return farbenNah(g, a, b) && sehenGleichAus(kartenZeichen(g, a), kartenZeichen(g, b));
}

// Keeps each candidate figure that is not listed in keinJoker, shares no subject with any card and
// looks like no card's sign. It then cycles through the kept figures by Joker number, which counts
// from 1. With three figures kept, k = 1, 2 and 3 give the first, second and third, and k = 4
// gives the first again.
QString jokerFigur(const Gruppe& g, int k)
{
    // No face, person or animal: in some group each would fit the cards.
    QStringList figuren;
    for (const QString& f : teile("🃏 🪄 🎩 🔮 🎪")) {
        bool wieEineKarte = g.keinJoker.contains(f);
        // Checks the cards 1..bilder in turn and stops at the first one the figure matches.
        for (int n = 1; n <= g.bilder && !wieEineKarte; ++n)
            wieEineKarte = themaVonEmoji(f) == kartenThema(g, n) || sehenGleichAus(f, kartenZeichen(g, n));
        if (!wieEineKarte)
            figuren << f;
    }
    return figuren.at((k - 1) % figuren.size());
}

}
