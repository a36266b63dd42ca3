#include "Gruppen.h"

namespace kzgen {

namespace {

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
    Gruppe g = emojiGruppe(ordner, format, joker, farbton, "", titel, inhalt);
    g.motiv = motiv;
    g.bilder = bilder;
    return g;
}

std::vector<Gruppe> baueStandard()
{
    std::vector<Gruppe> g;
    g.push_back(emojiGruppe("Tiere", 0, 3, 30,
        "🐶 🐱 🐭 🐹 🐰 🦊 🐻 🐼 🐨 🐯 🦁 🐮 🐷 🐵 🐺 🐗 🐴 🦄 🦓 🦍 🦧 🐘 🦛 🦏 🐪 🦒 🦘 "
        "🦬 🐑 🦙 🐐 🦌 🐆 🦝 🦨 🦡 🦫 🦦 🦥 🐿️ 🦔 🦣 🫎 🫏 🐾 🐧 🦉 🦅 🐢 🐊 🐍 🐬 🐋 🦈 "
        "🦭 🦩 🦜 🐸 🦇 🐙 🐓 🐠",
        {"Tiere", "Animals", "Animales", "Animaux", "Dieren"},
        {"Hunde, Katzen, Löwen, Elefanten und viele andere Tiere aus aller Welt.",
         "Dogs, cats, lions, elephants and many more animals from all over the world.",
         "Perros, gatos, leones, elefantes y muchos otros animales de todo el mundo.",
         "Chiens, chats, lions, éléphants et beaucoup d'autres animaux du monde entier.",
         "Honden, katten, leeuwen, olifanten en nog veel meer dieren uit de hele wereld."}));
    g.push_back(emojiGruppe("Kleintiere", 1, 2, 190,
        "🐔 🐧 🐦 🐤 🦆 🦅 🦉 🦇 🐝 🐛 🦋 🐌 🐞 🐜 🦗 🕷️ 🦂 🐢 🐍 🦎 🦖 🦕 🐙 🦐 🦞 🦀 🐡 "
        "🐟 🐬 🐳 🦈 🐊 🦃 🦚 🦜 🦢 🦩 🕊️ 🦤 🪶 🦭 🪲 🪳 🦟 🪰 🪱 🦠 🐚 🪸 🪼 🐲 🪿 🕸️ 🐸 "
        "🐇 🐁 🐹 🐿️ 🦔 🐈 🪺",
        {"Vögel, Fische und Käfer", "Birds, fish and bugs", "Aves, peces e insectos",
         "Oiseaux, poissons et insectes", "Vogels, vissen en kevers"},
        {"Was fliegt, schwimmt und krabbelt: Vögel, Fische, Käfer, Schnecken und sogar Drachen.",
         "Things that fly, swim and crawl: birds, fish, beetles, snails and even dragons.",
         "Lo que vuela, nada y se arrastra: aves, peces, escarabajos, caracoles y hasta dragones.",
         "Ce qui vole, nage et rampe : oiseaux, poissons, scarabées, escargots et même dragons.",
         "Wat vliegt, zwemt en kruipt: vogels, vissen, kevers, slakken en zelfs draken."}));
    g.push_back(emojiGruppe("Obst", 2, 2, 100,
        "🍇 🍈 🍉 🍊 🍋 🍌 🍍 🥭 🍎 🍐 🍑 🍒 🍓 🫐 🥝 🍅 🫒 🥥 🥑 🍆 🥔 🥕 🌽 🌶️ 🫑 🥒 🥬 "
        "🥦 🧅 🍄 🥜 🫘 🌰 🫚 🫛 🍦 🍩 🍪 🎂 🧁 🥧 🍫 🍬 🍭 🍮 🍯 🍼 🥛 🧃 🧋 🍵 🍡 🧇 🥞 "
        "🎃 🍿 🥨 🥐 🫔 🧈",
        {"Obst, Gemüse und Süßes", "Fruit, vegetables and sweets", "Frutas, verduras y dulces",
         "Fruits, légumes et douceurs", "Fruit, groente en snoep"},
        {"Äpfel, Bananen, Erdbeeren, Möhren, Kuchen und Eis: ein bunter Markt voller Leckereien.",
         "Apples, bananas, strawberries, carrots, cakes and ice cream: a colourful market of treats.",
         "Manzanas, plátanos, fresas, zanahorias, pasteles y helados: un mercado lleno de delicias.",
         "Pommes, bananes, fraises, carottes, gâteaux et glaces : un marché plein de gourmandises.",
         "Appels, bananen, aardbeien, wortels, taart en ijs: een kleurige markt vol lekkers."}));
    g.push_back(emojiGruppe("Essen", 3, 4, 20,
        "🍞 🥐 🥖 🫓 🥨 🥯 🧀 🥚 🧈 🥓 🥩 🍗 🌭 🍔 🍟 🍕 🥪 🌮 🌯 🥙 🧆 🍲 🫕 🥣 🥗 🥫 🍱 "
        "🍙 🍚 🍛 🍝 🍠 🍢 🍣 🍤 🍥 🥮 🥟 🥡 🦪 ☕ 🫖 🍹 🫗 🧉 🧊 🥢 🍴 🥄 🔪 🫙 🏺 🧂 🍿 "
        "🥤 🍨 🍰 🧄 🦀 🥜",
        {"Essen und Trinken", "Food and drink", "Comida y bebida", "À boire et à manger",
         "Eten en drinken"},
        {"Brot, Käse, Pizza, Nudeln, Suppe und viele Getränke: alles, was auf den Tisch kommt.",
         "Bread, cheese, pizza, noodles, soup and plenty of drinks: everything that comes to the table.",
         "Pan, queso, pizza, fideos, sopa y muchas bebidas: todo lo que llega a la mesa.",
         "Pain, fromage, pizza, nouilles, soupe et boissons : tout ce qui arrive sur la table.",
         "Brood, kaas, pizza, noedels, soep en veel drankjes: alles wat op tafel komt."}));
    g.push_back(emojiGruppe("Fahrzeuge", 0, 2, 210,
        "🚂 🚃 🚄 🚆 🚇 🚊 🚌 🚑 🚒 🚓 🚕 🚗 🛻 🚚 🚜 🏎️ 🏍️ 🛵 🦽 🛺 🚲 🛴 🛹 🛼 ⛽ 🚨 "
        "🚦 🛑 🚧 ⚓ 🛟 ⛵ 🛶 🚤 🚢 ✈️ 🪂 🚁 🚠 🛰️ 🚀 🛸 🛞 🅿️ 🚸 ⛔ 🧳 🛢️ 🛷 💺 🛤️ 🏁 🧰 "
        "🎫 🗺️ 🧭 🔑 🪝 🔧 🌉",
        {"Fahrzeuge", "Vehicles", "Vehículos", "Véhicules", "Voertuigen"},
        {"Züge, Autos, Busse, Schiffe, Flugzeuge und Raketen: alles, was fährt, schwimmt und fliegt.",
         "Trains, cars, buses, ships, planes and rockets: everything that drives, floats and flies.",
         "Trenes, coches, autobuses, barcos, aviones y cohetes: todo lo que rueda, navega y vuela.",
         "Trains, voitures, bus, bateaux, avions et fusées : tout ce qui roule, flotte et vole.",
         "Treinen, auto's, bussen, schepen, vliegtuigen en raketten: alles wat rijdt, vaart en vliegt."}));
    g.push_back(emojiGruppe("Sport", 1, 3, 280,
        "⚽ ⚾ 🏀 🏐 🏈 🎾 🥏 🎳 🏏 🏑 🏓 🥊 🥋 🥅 ⛳ ⛸️ 🎣 🤿 🎽 🎿 🛷 🥌 🎯 🪀 🪁 🎱 🔮 "
        "🎮 🕹️ 🎲 🧩 🧸 🪅 🪆 ♟️ 🀄 🎴 🎨 🧵 🧶 🏆 🥇 🎫 🪃 🏹 🏁 🎉 🎄 🎆 🧨 🎏 🪢 🛹 🛼 "
        "♠️ 🎐 🖍️ 🎃 ♦️ 🪂",
        {"Sport und Spiel", "Sports and games", "Deporte y juego", "Sport et jeux", "Sport en spel"},
        {"Bälle, Schläger, Pokale, Würfel, Puzzles und Karussells für Sportler und Spielkinder.",
         "Balls, bats, cups, dice, puzzles and merry-go-rounds for athletes and players.",
         "Pelotas, raquetas, copas, dados, rompecabezas y tiovivos para deportistas y jugadores.",
         "Ballons, raquettes, coupes, dés, puzzles et manèges pour sportifs et joueurs.",
         "Ballen, rackets, bekers, dobbelstenen, puzzels en draaimolens voor sporters en spelers."}));
    g.push_back(emojiGruppe("Natur", 2, 2, 130,
        "🪷 🌹 🌺 🌻 🌷 🪻 🌱 🪴 🌲 🌳 🌴 🌵 🌾 🌿 🍀 🍁 🍂 🪺 🌙 🌡️ ☀️ 🪐 ⭐ 🌌 🌧️ 🌪️ 🌬️ "
        "🌀 🌈 ☔ ⚡ ❄️ ⛄ ☄️ 🔥 💧 🌊 🪨 🪵 🎋 🫧 🍄 🌰 🌋 🪶 🐾 🧊 🌏 🦋 🐝 🐌 🐞 🐛 🐜 "
        "🕸️ 🐸 🦉 🐿️ 🦔 🐦",
        {"Natur und Wetter", "Nature and weather", "Naturaleza y tiempo", "Nature et météo",
         "Natuur en weer"},
        {"Blumen, Bäume, Blätter, Sonne, Mond, Regen, Schnee und Regenbogen.",
         "Flowers, trees, leaves, sun, moon, rain, snow and rainbows.",
         "Flores, árboles, hojas, sol, luna, lluvia, nieve y arco iris.",
         "Fleurs, arbres, feuilles, soleil, lune, pluie, neige et arc-en-ciel.",
         "Bloemen, bomen, bladeren, zon, maan, regen, sneeuw en regenbogen."}));
    g.push_back(emojiGruppe("Gebaeude", 3, 3, 45,
        "🌍 🗺️ 🧭 🏔️ 🌋 🏕️ 🏖️ 🏜️ 🏝️ 🏞️ 🏟️ 🏛️ 🏗️ 🧱 🛖 🏠 🏢 🏤 🏥 🏨 🏪 🏫 🏭 🏰 🗼 🗽 ⛪ "
        "🕌 🛕 🕍 ⛩️ ⛲ 🏙️ 🌅 🌉 ♨️ 💈 🗿 🛣️ 🏧 🚏 🪧 🎑 🚉 🛗 🎡 🎪 🛝 🎠 🎢 📍 🏴‍☠️ 🇯🇵 🇨🇦 "
        "🇧🇷 🇬🇧 🇨🇭 🇸🇪 🇿🇦 🇩🇪",
        {"Häuser und Orte", "Houses and places", "Casas y lugares", "Maisons et lieux",
         "Huizen en plaatsen"},
        {"Burgen, Türme, Häuser, Schulen, Berge, Inseln und Brücken: eine kleine Reise um die Welt.",
         "Castles, towers, houses, schools, mountains, islands and bridges: a little trip around the world.",
         "Castillos, torres, casas, escuelas, montañas, islas y puentes: un pequeño viaje por el mundo.",
         "Châteaux, tours, maisons, écoles, montagnes, îles et ponts : un petit tour du monde.",
         "Kastelen, torens, huizen, scholen, bergen, eilanden en bruggen: een kleine reis om de wereld."}));
    g.push_back(emojiGruppe("Gesichter", 0, 5, 55,
        "😀 😂 🙂 😉 😇 🥰 😍 🤩 😘 😋 😛 😜 🤑 🤗 🤭 🤫 🤔 🤐 🤨 😐 😏 😒 🙄 😬 😔 🤤 😴 "
        "😷 🤒 🤕 🤢 🤮 🥵 🥶 🥴 😵 🤯 🤠 🥳 😎 🤓 🧐 😮 😳 🥺 😨 😭 😱 😤 😡 😈 💀 💩 👹 "
        "👻 👽 🤖 😺 🙈 🫠 🤧 🫡 🫣 🤥 🫨 🤬",
        {"Lustige Gesichter", "Funny faces", "Caras divertidas", "Drôles de têtes",
         "Grappige gezichten"},
        {"Lachen, staunen, schlafen, frieren: viele Gesichter, die man gut auseinanderhalten muss.",
         "Laughing, wondering, sleeping, freezing: many faces that you must tell apart.",
         "Reír, asombrarse, dormir, tener frío: muchas caras que hay que saber distinguir.",
         "Rire, s'étonner, dormir, avoir froid : beaucoup de visages qu'il faut bien distinguer.",
         "Lachen, verbaasd zijn, slapen, het koud hebben: veel gezichten om goed uit elkaar te houden."}));
    g.push_back(emojiGruppe("Dinge", 1, 2, 330,
        "👓 🥽 🦺 👔 👕 👖 🧣 🧤 🧥 🧦 👗 👘 🥻 🩱 🩳 👜 🎒 👞 👟 👠 👡 🩰 👢 👑 👒 🎓 🧢 "
        "⛑️ 💄 💍 🔔 🎀 🛏️ 🛋️ 🪑 🚽 🛁 🧴 🧹 🧺 🧻 🪣 🧼 🧽 🧯 🛒 🚪 🪞 🪟 🕯️ 💡 🔦 ⏰ ⌛ "
        "🔑 🪥 🚿 🧷 🪤 🪭 ☂️ 🧸 🪜 🎈",
        {"Kleider und Sachen im Haus", "Clothes and things at home", "Ropa y cosas de casa",
         "Vêtements et objets de la maison", "Kleren en dingen in huis"},
        {"Hüte, Schuhe, Kleider, Brillen, Stühle, Lampen und Besen: was man anzieht und zu Hause findet.",
         "Hats, shoes, dresses, glasses, chairs, lamps and brooms: what you wear and find at home.",
         "Sombreros, zapatos, vestidos, gafas, sillas, lámparas y escobas: lo que se viste y hay en casa.",
         "Chapeaux, chaussures, robes, lunettes, chaises, lampes et balais : ce qu'on porte et trouve chez soi.",
         "Hoeden, schoenen, jurken, brillen, stoelen, lampen en bezems: wat je draagt en thuis vindt."}));
    g.push_back(emojiGruppe("Musik", 2, 3, 250,
        "🎷 🪗 🎸 🎹 🎺 🎻 🪕 🥁 🎤 🎧 📻 📱 💻 ⌨️ 🖨️ 🖱️ 📷 📺 🎬 ☎️ 📟 🔋 🔌 📖 📜 📰 🏷️ "
        "💰 🪙 ✉️ 📦 📫 ✏️ ✒️ 🖌️ 📁 📅 📌 📎 ✂️ 🔒 🔨 🪓 🔧 🪛 🔩 ⚙️ 🧲 🪜 🧪 🔬 🔭 📡 🩺 "
        "🧮 🪇 🪈 🎼 📐 🔍 ⚖️ 🪚 🧰 💾 📢 🔔",
        {"Musik, Schule und Werkzeug", "Music, school and tools", "Música, escuela y herramientas",
         "Musique, école et outils", "Muziek, school en gereedschap"},
        {"Gitarre, Trommel, Bücher, Stifte, Telefon, Hammer und Zange: Dinge zum Spielen und Arbeiten.",
         "Guitar, drum, books, pens, telephone, hammer and pliers: things to play and work with.",
         "Guitarra, tambor, libros, lápices, teléfono, martillo y llave: cosas para tocar y trabajar.",
         "Guitare, tambour, livres, crayons, téléphone, marteau et clé : de quoi jouer et travailler.",
         "Gitaar, trommel, boeken, pennen, telefoon, hamer en sleutel: dingen om mee te spelen en te werken."}));
    g.push_back(gezeichneteGruppe("Zahlen", 0, 2, 0, Motiv::Zahlen, 60,
        {"Zahlen von 1 bis 60", "Numbers from 1 to 60", "Números del 1 al 60",
         "Nombres de 1 à 60", "Getallen van 1 tot 60"},
        {"Große bunte Zahlen mit Punkten zum Zählen: gut für Kinder, die die Zahlen lernen.",
         "Big colourful numbers with dots to count: good for children who are learning numbers.",
         "Números grandes y de colores con puntos para contar: ideal para aprender los números.",
         "De grands nombres colorés avec des points à compter : pour apprendre les nombres.",
         "Grote bonte getallen met stippen om te tellen: fijn voor kinderen die getallen leren."}));
    g.push_back(gezeichneteGruppe("Formen", 3, 2, 300, Motiv::Formen, 60,
        {"Formen und Farben", "Shapes and colours", "Formas y colores", "Formes et couleurs",
         "Vormen en kleuren"},
        {"Kreise, Sterne, Herzen und Dreiecke in vielen Farben: hier zählt ein genauer Blick.",
         "Circles, stars, hearts and triangles in many colours: here a careful look counts.",
         "Círculos, estrellas, corazones y triángulos de muchos colores: hay que mirar bien.",
         "Cercles, étoiles, cœurs et triangles de toutes les couleurs : il faut bien regarder.",
         "Cirkels, sterren, harten en driehoeken in veel kleuren: hier moet je goed kijken."}));
    return g;
}

}

const std::vector<Gruppe>& StandardGruppen()
{
    static const std::vector<Gruppe> gruppen = baueStandard();
    return gruppen;
}

const Gruppe& PrivatGruppe()
{
    static const Gruppe g = emojiGruppe("Leute", 0, 2, 160,
        "👶 👦 👧 👱 🧔 👩 👴 👵 🙋 🙅 🤷 👮 🕵️ 💂 🥷 👷 🤴 👸 👳 👲 🧕 🤵 👰 🤰 👼 🎅 🦸 "
        "🧙 🧚 🧛 🧜 🧝 🧞 🧟 💇 🏃 💃 👯 🧗 🤺 🏇 ⛷️ 🏌️ 🏄 🚣 🏊 ⛹️ 🏋️ 🚴 🤸 🤹 🧘 🛌 🧑‍🚀 "
        "🧑‍🚒 🧑‍🍳 🧑‍🌾 🧑‍🏫 🧑‍🎨 🧑‍⚕️ 🧑‍🎤 🧑‍💻 👪 🤼",
        {"Leute", "People", "Gente", "Gens", "Mensen"}, {"", "", "", "", ""});
    return g;
}

const Gruppe& BeispielGruppe()
{
    static const Gruppe g = gezeichneteGruppe("Buchstaben", 1, 2, 15, Motiv::Buchstaben, 40,
        {"Buchstaben", "Letters", "Letras", "Lettres", "Letters"}, {"", "", "", "", ""});
    return g;
}

QStringList teile(const char* utf8)
{
    return QString::fromUtf8(utf8).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

int formNummer(int n)
{
    return (n - 1) % 12;
}

int formFarbe(int n)
{
    return ((n - 1) / 12) % 5;
}

QString buchstabe(int n)
{
    // No zero: it would pass for the letter O; no letters with marks: Ä would pass for A.
    static const QString zeichen = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZß123456789&?+@");
    return zeichen.mid((n - 1) % zeichen.size(), 1);
}

QString kartenThema(const Gruppe& g, int n)
{
    switch (g.motiv) {
    case Motiv::Emoji:
        return themaVonEmoji(g.emoji.value(n - 1));
    case Motiv::Zahlen:
        return QStringLiteral("number %1").arg(n);
    case Motiv::Formen: {
        static const char* const formen[12] = {"circle", "square", "triangle", "star", "heart", "diamond",
                                               "hexagon", "cross", "crescent", "ring", "flower", "arrow"};
        static const char* const farben[5] = {"red", "blue", "green", "yellow", "purple"};
        return QStringLiteral("%1 %2").arg(QLatin1String(farben[formFarbe(n)]), QLatin1String(formen[formNummer(n)]));
    }
    case Motiv::Buchstaben:
        // A letter with marks shows its letter.
        return buchstabe(n).normalized(QString::NormalizationForm_D).left(1).toUpper();
    }
    return {};
}

QString jokerFigur(const Gruppe& g, int k)
{
    QStringList kartenThemen;
    for (int n = 1; n <= g.bilder; ++n)
        kartenThemen << kartenThema(g, n);
    QStringList figuren;
    for (const QString& f : teile("🃏 🤡 🎭 🦹 🥸 🪄 🎩 🧞 👻 🐒"))
        if (!kartenThemen.contains(themaVonEmoji(f)))
            figuren << f;
    return figuren.at((k - 1) % figuren.size());
}

}
