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
        "🐶 🐈 🐁 🐰 🦊 🐻 🐼 🐯 🦁 🐮 🐷 🐵 🦓 🦍 🐘 🦛 🐪 🦒 🦘 🐑 🦌 🦨 🦥 🐿️ 🦔 🐧 🦉 "
        "🦅 🐢 🐊 🐍 🐬 🦭 🦩 🦜 🐸 🐙 🐓 🐠 🐨 🦚 🦋 🐝 🐞 🦀 🐌 🦆 🦢 🐡 🐛 🪱 🐜",
        {"Tiere", "Animals", "Animales", "Animaux", "Dieren"},
        {"Hunde, Katzen, Löwen, Elefanten und viele andere Tiere aus aller Welt.",
         "Dogs, cats, lions, elephants and many more animals from all over the world.",
         "Perros, gatos, leones, elefantes y muchos otros animales de todo el mundo.",
         "Chiens, chats, lions, éléphants et beaucoup d'autres animaux du monde entier.",
         "Honden, katten, leeuwen, olifanten en nog veel meer dieren uit de hele wereld."}));
    g.push_back(emojiGruppe("Kleintiere", 1, 2, 190,
        "🐄 🐖 🐑 🐐 🐎 🐓 🐣 🦆 🪿 🐇 🐕 🐈 🐹 🦜 🦔 🐿️ 🐝 🦋 🐞 🐌 🐛 🐜 🪱 🦗 🪲 🪰 🐦 "
        "🦉 🪺 🐸 🦎 🐍 🦇 🦊 🦡 🐠 🐬 🐡 🐙 🦀 🐚 🐢 🦭 🐧 🦩 🦚 🐘 🦒 🦁 🐼 🦘 🦥",
        {"An Land, im Wasser, in der Luft",
         "On land, in water, in the air",
         "En tierra, en el agua y en el aire",
         "Sur terre, dans l'eau et les airs",
         "Op land, in water, in de lucht"},
        {"Kühe, Igel, Käfer, Frösche, Fische, Eulen und Elefanten: Tiere, die laufen, krabbeln, schwimmen und fliegen.",
         "Cows, hedgehogs, beetles, frogs, fish, owls and elephants: animals that walk, crawl, swim and fly.",
         "Vacas, erizos, escarabajos, ranas, peces, búhos y elefantes: animales que andan, se arrastran, nadan y vuelan.",
         "Vaches, hérissons, scarabées, grenouilles, poissons, hiboux et éléphants : des animaux qui marchent, rampent, nagent et volent.",
         "Koeien, egels, kevers, kikkers, vissen, uilen en olifanten: dieren die lopen, kruipen, zwemmen en vliegen."}));
    g.push_back(emojiGruppe("Obst", 2, 2, 100,
        "🍇 🍈 🍉 🍊 🍋 🍌 🍍 🍎 🍐 🍒 🍓 🫐 🥝 🥥 🥑 🍆 🥔 🥕 🌽 🌶️ 🫑 🥒 🥦 🧅 🍄 🥜 🌰 "
        "🫛 🫒 🍦 🍩 🍪 🍰 🧁 🥧 🍫 🍬 🍭 🍮 🍯 🍿 🥨 🥐 🥞 🥛 🧃 🍼 🥗 🥬 🧀 🍳 🍞 🥖",
        {"Obst, Gemüse und mehr",
         "Fruit, vegetables and more",
         "Frutas, verduras y más",
         "Fruits, légumes et plus encore",
         "Fruit, groente en meer"},
        {"Äpfel, Bananen, Möhren, Käse, Brot, Kuchen, Eis und Saft: ein bunter Markt voller Leckereien.",
         "Apples, bananas, carrots, cheese, bread, cakes, ice cream and juice: a colourful market of treats.",
         "Manzanas, plátanos, zanahorias, queso, pan, pasteles, helados y zumos: un mercado lleno de delicias.",
         "Pommes, bananes, carottes, fromage, pain, gâteaux, glaces et jus : un marché plein de gourmandises.",
         "Appels, bananen, wortels, kaas, brood, taart, ijs en sap: een kleurige markt vol lekkers."}));
    g.push_back(emojiGruppe("Essen", 3, 4, 20,
        "🍞 🥖 🥯 🧀 🍳 🥓 🥩 🍗 🌭 🍔 🍟 🍕 🌮 🌯 🥗 🥫 🍚 🍝 🍣 🍲 ☕ 🫖 🧊 🥢 🥄 🧂 🍿 "
        "🍦 🍰 🥐 🥨 🥛 🧃 🍯 🥞 🍪 🍫 🥜 🌽 🥕 🍅 🥔 🍌 🍇 🍉 🧁 🍓 🍒 🥒 🥦 🍋 🍍",
        {"Essen und Trinken", "Food and drink", "Comida y bebida", "À boire et à manger", "Eten en drinken"},
        {"Brot, Käse, Pizza, Nudeln, Suppe und viele Getränke: alles, was auf den Tisch kommt.",
         "Bread, cheese, pizza, noodles, soup and plenty of drinks: everything that comes to the table.",
         "Pan, queso, pizza, fideos, sopa y muchas bebidas: todo lo que llega a la mesa.",
         "Pain, fromage, pizza, nouilles, soupe et boissons : tout ce qui arrive sur la table.",
         "Brood, kaas, pizza, noedels, soep en veel drankjes: alles wat op tafel komt."}));
    g.push_back(emojiGruppe("Fahrzeuge", 0, 2, 210,
        "🚂 🚃 🚄 🚊 🚇 🚠 🚌 🚑 🚒 🚓 🚕 🚗 🚚 🚜 🏎️ 🏍️ 🦽 🛺 🚲 🛴 🛹 🛼 🛷 ⛵ 🛶 🚤 🚢 "
        "✈️ 🚁 🪂 🛰️ 🚀 🛸 🎢 🚦 🛑 🚧 ⛽ 🅿️ 🚸 🛣️ 🚨 🚏 🌉 🛞 ⚓ 🛟 🎫 🏁 🧳 🗺️ 🧭",
        {"Fahrzeuge und Verkehr",
         "Vehicles and traffic",
         "Vehículos y tráfico",
         "Véhicules et circulation",
         "Voertuigen en verkeer"},
        {"Züge, Autos, Schiffe, Flugzeuge und Raketen, dazu Ampeln, Schilder, Straßen, Brücken, Koffer, Karte und Kompass für die Reise.",
         "Trains, cars, ships, planes and rockets, with traffic lights, signs, roads, bridges, a suitcase, a map and a compass for the journey.",
         "Trenes, coches, barcos, aviones y cohetes, con semáforos, señales, carreteras, puentes, maleta, mapa y brújula para el viaje.",
         "Trains, voitures, bateaux, avions et fusées, avec feux, panneaux, routes, ponts, valise, carte et boussole pour le voyage.",
         "Treinen, auto's, schepen, vliegtuigen en raketten, met verkeerslichten, borden, wegen, bruggen, koffer, kaart en kompas voor de reis."}));
    g.push_back(emojiGruppe("Sport", 1, 3, 280,
        "⚽ ⚾ 🏀 🏈 🎾 🥏 🎳 🏑 🥋 🥅 ⛳ ⛸️ 🎣 🤿 🎯 🪁 🎱 🎮 🕹️ 🎲 🧩 🧸 🪆 ♟️ 🏆 🥇 🎪 "
        "🛝 🎠 🎢 🎈 🎨 🛹 🛷 🏁 🏊 🚴 🏄 🤸 🧗 ⛹️ 🏋️ ⛷️ 🤹 🏇 🪃 🎉 🧘 🛶 🎆 🎡 🪂",
        {"Sport und Spiel", "Sports and games", "Deporte y juego", "Sport et jeux", "Sport en spel"},
        {"Bälle, Schläger, Pokale, Würfel, Puzzles, Karussells und Feste, dazu Schwimmen, Radfahren, Reiten und Klettern.",
         "Balls, bats, cups, dice, puzzles, merry-go-rounds and parties, with swimming, cycling, riding and climbing.",
         "Pelotas, raquetas, copas, dados, rompecabezas, tiovivos y fiestas, y además nadar, montar en bici, montar a caballo y escalar.",
         "Ballons, raquettes, coupes, dés, puzzles, manèges et fêtes, et aussi nager, faire du vélo, monter à cheval et grimper.",
         "Ballen, rackets, bekers, dobbelstenen, puzzels, draaimolens en feestjes, en ook zwemmen, fietsen, paardrijden en klimmen."}));
    g.push_back(emojiGruppe("Natur", 2, 2, 130,
        "🌸 🌹 🌻 🪻 💐 🌱 🪴 🌲 🌳 🌴 🌵 🌾 🍀 🍁 🍄 🌰 🪵 🪨 🌙 ☀️ ⭐ 🌧️ 🌈 ☔ ⚡ ❄️ ⛄ "
        "💧 🌊 🔥 🌡️ 🌏 🪶 🐚 🧊 🪺 🦋 🐝 🐌 🐞 🐛 🐜 🐸 🦉 🐿️ 🦔 🐦 🌋 🏔️ 🏞️ 🪱 🐢",
        {"Natur und Wetter", "Nature and weather", "Naturaleza y tiempo", "Nature et météo", "Natuur en weer"},
        {"Blumen, Bäume, Blätter, Sonne, Mond, Regen, Schnee und Regenbogen, dazu Berge, Vulkane und kleine Tiere aus Wald und Wiese.",
         "Flowers, trees, leaves, sun, moon, rain, snow and rainbows, with mountains, volcanoes and small animals of the woods and meadows.",
         "Flores, árboles, hojas, sol, luna, lluvia, nieve y arco iris, con montañas, volcanes y pequeños animales del bosque y del prado.",
         "Fleurs, arbres, feuilles, soleil, lune, pluie, neige et arc-en-ciel, avec montagnes, volcans et petites bêtes des bois et des prés.",
         "Bloemen, bomen, bladeren, zon, maan, regen, sneeuw en regenbogen, met bergen, vulkanen en kleine dieren uit bos en wei."}));
    g.push_back(emojiGruppe("Gebaeude", 3, 3, 45,
        "🌍 🏔️ 🌋 🏕️ 🏖️ 🏜️ 🏝️ 🏞️ 🏟️ 🏛️ 🏗️ 🧱 🛖 🏠 🏥 🏭 🏰 🗼 🗽 ⛪ 🕌 🛕 🕍 ⛩️ ⛲ 🏙️ 🌅 "
        "🌉 🎡 🎪 🛝 🎠 🎢 🚉 🚏 🛣️ 📮 🚦 🚧 🅿️ 🚸 🗺️ 🧭 🧳 🌊 🚪 🪟 🛫 🚇 ⛳ 🌲 🗿",
        {"Häuser und Orte", "Houses and places", "Casas y lugares", "Maisons et lieux", "Huizen en plaatsen"},
        {"Häuser, Türen, Fenster, Burgen, Türme, Berge, Inseln, Brücken und Straßenschilder: mit Karte und Koffer um die Welt.",
         "Houses, doors, windows, castles, towers, mountains, islands, bridges and road signs: around the world with a map and a suitcase.",
         "Casas, puertas, ventanas, castillos, torres, montañas, islas, puentes y señales: la vuelta al mundo con mapa y maleta.",
         "Maisons, portes, fenêtres, châteaux, tours, montagnes, îles, ponts et panneaux : le tour du monde avec carte et valise.",
         "Huizen, deuren, ramen, kastelen, torens, bergen, eilanden, bruggen en verkeersborden: met kaart en koffer de wereld rond."}));
    g.push_back(emojiGruppe("Gesichter", 0, 5, 55,
        "😀 😂 🙂 😇 😛 😍 🤑 🤔 😴 😷 🤕 😡 🥶 🤠 🥳 😎 😮 🫠 🤧 🤥 🌞 🌛 🤖 🧑‍🚀 😺 🙈 🤡 "
        "🐶 🐭 🐰 🦊 🐻 🐼 🦁 🐮 🐷 🐸 🐔 🐴 👶 👧 🧔 👱 🎅 👸 👮 👷 🧑‍🍳 🧑‍🚒 👵 🧕 😵‍💫",
        {"Lustige Gesichter", "Funny faces", "Caras divertidas", "Drôles de têtes", "Grappige gezichten"},
        {"Lachen, staunen, schlafen, frieren: lustige Gesichter von Menschen, Tieren, Sonne und Mond, die man gut auseinanderhalten muss.",
         "Laughing, wondering, sleeping, freezing: funny faces of people, animals, the sun and the moon that you must tell apart.",
         "Reír, asombrarse, dormir, tener frío: caras divertidas de personas, animales, el sol y la luna que hay que saber distinguir.",
         "Rire, s'étonner, dormir, avoir froid : des drôles de têtes de gens, d'animaux, du soleil et de la lune qu'il faut bien distinguer.",
         "Lachen, verbaasd zijn, slapen, het koud hebben: grappige gezichten van mensen, dieren, zon en maan om goed uit elkaar te houden."}));
    g.push_back(emojiGruppe("Dinge", 1, 2, 330,
        "👓 🦺 👔 👖 🧣 🧤 🧥 🧦 👗 🎒 👟 👑 👒 🧢 ⛑️ 💄 💍 🔔 🎀 🛏️ 🪑 🚽 🛁 🧴 🧹 🧺 🧻 "
        "🪣 🧼 🧽 🧯 🛒 🚪 🪞 🪟 🕯️ 🔦 ⏰ ⌛ 🔑 🚿 🧷 🪭 ☂️ 🧸 🪜 🎈 🎩 🪴 📺 🔌 🧵",
        {"Kleider und Sachen im Haus",
         "Clothes and things at home",
         "Ropa y cosas de casa",
         "Vêtements et objets de la maison",
         "Kleren en dingen in huis"},
        {"Hüte, Schuhe, Kleider, Brillen, Stühle, Lampen und Besen: was man anzieht und zu Hause findet.",
         "Hats, shoes, dresses, glasses, chairs, lamps and brooms: what you wear and find at home.",
         "Sombreros, zapatos, vestidos, gafas, sillas, lámparas y escobas: lo que se viste y hay en casa.",
         "Chapeaux, chaussures, robes, lunettes, chaises, lampes et balais : ce qu'on porte et trouve chez soi.",
         "Hoeden, schoenen, jurken, brillen, stoelen, lampen en bezems: wat je draagt en thuis vindt."}));
    g.push_back(emojiGruppe("Musik", 2, 3, 250,
        "🎷 🪗 🎸 🎹 🎻 🥁 🪇 🪈 🎤 🎧 📻 🎵 🔔 📖 ✏️ ✒️ 🎨 ✂️ 📐 📏 🧮 🎒 🔬 🔭 🧲 🔍 🧪 "
        "🌍 🗺️ 🏫 🔨 🔧 🪛 ⚙️ 🪚 🪜 🔦 🧵 🧶 ⚖️ 🌡️ 🩺 🔋 🔌 🧭 🧹 🔤 🪣 📢 🪩 📌 🧷",
        {"Musik, Schule und Werkzeug",
         "Music, school and tools",
         "Música, escuela y herramientas",
         "Musique, école et outils",
         "Muziek, school en gereedschap"},
        {"Gitarre, Trommel, Bücher, Stifte, Lineal, Lupe, Hammer und Säge: Dinge zum Musizieren, Lernen und Werken.",
         "Guitar, drum, books, pencils, ruler, magnifying glass, hammer and saw: things for making music, learning and making things.",
         "Guitarra, tambor, libros, lápices, regla, lupa, martillo y sierra: cosas para hacer música, aprender y construir.",
         "Guitare, tambour, livres, crayons, règle, loupe, marteau et scie : de quoi faire de la musique, apprendre et bricoler.",
         "Gitaar, trommel, boeken, potloden, liniaal, vergrootglas, hamer en zaag: dingen om muziek te maken, te leren en te knutselen."}));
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
        "👶 👦 👱 🧔 🙋 👮 🕵️ 💂 👷 🤴 🧕 🤵 👰 🎅 🦸 🧙 🧚 🧜 🧝 🧞 🚶 💃 🧗 🏇 ⛷️ 🏄 🏊 "
        "🚴 🤸 🤹 🧘 🛌 🧑‍🚀 🧑‍🚒 🧑‍🍳 🧑‍🌾 🧑‍🏫 🧑‍🎨 🧑‍💻 🧑‍🔬 🧑‍🏭 🧑‍🍼 🧑‍🤝‍🧑 🏋️ 🧑‍🦽 🤰 👵 🧑‍🎓 🫂 🛀 🪂 💑",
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
    // No zero and no one: they would pass for the letters O and I; no letters with marks: Ä would
    // pass for A.
    static const QString zeichen = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZß#23456789&?+@");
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

QString kartenZeichen(const Gruppe& g, int n)
{
    switch (g.motiv) {
    case Motiv::Emoji:
        return g.emoji.value(n - 1);
    case Motiv::Buchstaben:
        return buchstabe(n);
    case Motiv::Zahlen:
    case Motiv::Formen:
        break;
    }
    return {};
}

bool kartenSehenGleichAus(const Gruppe& g, int a, int b)
{
    const QString thema = kartenThema(g, a);
    return (!thema.isEmpty() && thema == kartenThema(g, b)) || sehenGleichAus(kartenZeichen(g, a), kartenZeichen(g, b));
}

QString jokerFigur(const Gruppe& g, int k)
{
    QStringList figuren;
    for (const QString& f : teile("🃏 🤡 🎭 🥸 🪄 🎩 🧞 🤹 🐒")) {
        bool wieEineKarte = false;
        for (int n = 1; n <= g.bilder && !wieEineKarte; ++n)
            wieEineKarte = themaVonEmoji(f) == kartenThema(g, n) || sehenGleichAus(f, kartenZeichen(g, n));
        if (!wieEineKarte)
            figuren << f;
    }
    return figuren.at((k - 1) % figuren.size());
}

}
