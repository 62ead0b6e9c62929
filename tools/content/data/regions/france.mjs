// France: the 18 regions (13 in Europe, 5 overseas) and their capitals (chefs-lieux: the seats of
// the regional prefectures).
// Familiarity (1–100): see data/regions/README.md. "=" repeats the English text.
export default {
  country: "France",
  library: "FranceRegionDataLibrary",
  kind: "regions",
  // Metropolitan France on the right; the five overseas regions in insets down the left.
  map: { zoom: 4,
    country: ["250"],
    projection: { meridian: 2.5, parallels: [44, 49] },
    view: [-5.5, 41.2, 10, 51.3],
    box: [112, 0, 400, 384],
    insets: [
      { projection: { meridian: -61.4, parallels: [15.9, 16.5] }, view: [-61.9, 15.8, -61, 16.55], box: [4, 4, 104, 72] },
      { projection: { meridian: -61, parallels: [14.4, 14.9] }, view: [-61.25, 14.35, -60.8, 14.9], box: [4, 80, 104, 72] },
      { projection: { meridian: -53, parallels: [2.5, 5.5] }, view: [-54.7, 2, -51.5, 5.8], box: [4, 156, 104, 72] },
      { projection: { meridian: 55.5, parallels: [-21.3, -20.9] }, view: [55.2, -21.4, 55.9, -20.85], box: [4, 232, 104, 72] },
      { projection: { meridian: 45.15, parallels: [-13, -12.65] }, view: [44.95, -13.05, 45.35, -12.6], box: [4, 308, 104, 72] },
    ],
  },
  divisions: `
# ISO 3166-2 | familiarity | capital | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
FR-IDF | 99 | Paris | Île-de-France | = | = | = | Isla de Francia | = | イル＝ド＝フランス地域圏 | 法兰西岛大区 | 法蘭西島大區 | 일드프랑스 | إيل دو فرانس | Иль-де-Франс | = | = | इल-द-फ़्रांस | =
FR-PAC | 85 | Marseille | Provence-Alpes-Côte d'Azur | = | Provenza-Alpi-Costa Azzurra | = | Provenza-Alpes-Costa Azul | Provença-Alpes-Costa Azul | プロヴァンス＝アルプ＝コート・ダジュール地域圏 | 普罗旺斯-阿尔卑斯-蓝色海岸大区 | 普羅旺斯-阿爾卑斯-蔚藍海岸大區 | 프로방스알프코트다쥐르 | بروفانس ألب كوت دازور | Прованс — Альпы — Лазурный Берег | = | = | प्रोवेंस-आल्प-कोत दाज़ूर | =
FR-ARA | 85 | Lyon | Auvergne-Rhône-Alpes | = | Alvernia-Rodano-Alpi | = | Auvernia-Ródano-Alpes | Auvérnia-Ródano-Alpes | オーヴェルニュ＝ローヌ＝アルプ地域圏 | 奥弗涅-罗讷-阿尔卑斯大区 | 奧弗涅-隆-阿爾卑斯大區 | 오베르뉴론알프 | أوفيرني رون ألب | Овернь — Рона — Альпы | = | = | ओवेर्न्य-रोन-आल्प | =
FR-OCC | 80 | Toulouse | Occitania | Occitanie | = | Okzitanien | = | Occitânia | オクシタニー地域圏 | 奥克西塔尼大区 | 奧克西塔尼大區 | 옥시타니 | أوكسيتانيا | Окситания | Occitanie | Occitanie | ऑक्सितानी | =
FR-NAQ | 80 | Bordeaux | Nouvelle-Aquitaine | = | Nuova Aquitania | = | Nueva Aquitania | Nova Aquitânia | ヌーヴェル＝アキテーヌ地域圏 | 新阿基坦大区 | 新亞奎丹大區 | 누벨아키텐 | آكيتين الجديدة | Новая Аквитания | = | = | नूवेल-अकितेन | =
FR-GES | 75 | Strasbourg | Grand Est | = | = | = | Gran Este | Grande Leste | グラン・テスト地域圏 | 大东部大区 | 大東部大區 | 그랑테스트 | الشرق الكبير | Гранд-Эст | = | = | ग्रां एस्त | =
FR-HDF | 70 | Lille | Hauts-de-France | = | Alta Francia | = | Alta Francia | Altos da França | オー＝ド＝フランス地域圏 | 上法兰西大区 | 上法蘭西大區 | 오드프랑스 | أو دو فرانس | О-де-Франс | = | = | ओ-द-फ़्रांस | =
FR-BRE | 65 | Rennes | Brittany | Bretagne | Bretagna | Bretagne | Bretaña | Bretanha | ブルターニュ地域圏 | 布列塔尼大区 | 布列塔尼大區 | 브르타뉴 | بريتاني | Бретань | Bretonya | Bretagne | ब्रिटनी | =
FR-PDL | 65 | Nantes | Pays de la Loire | = | Paesi della Loira | = | País del Loira | País do Loire | ペイ・ド・ラ・ロワール地域圏 | 卢瓦尔河地区大区 | 羅亞爾河地區大區 | 페이드라루아르 | بلاد اللوار | Земли Луары | = | = | पे द ला लुआर | =
FR-NOR | 60 | Rouen | Normandy | Normandie | Normandia | Normandie | Normandía | Normandia | ノルマンディー地域圏 | 诺曼底大区 | 諾曼第大區 | 노르망디 | نورماندي | Нормандия | Normandiya | Normandië | नॉर्मंडी | =
FR-20R | 60 | Ajaccio | Corsica | Corse | = | Korsika | Córcega | Córsega | コルシカ | 科西嘉 | 科西嘉 | 코르스 | كورسيكا | Корсика | Korsika | = | कोर्सिका | =
FR-CVL | 55 | Orléans | Centre-Val de Loire | = | Centro-Valle della Loira | = | Centro-Valle de Loira | Centro-Vale do Loire | サントル＝ヴァル・ド・ロワール地域圏 | 中央-卢瓦尔河谷大区 | 中央-羅亞爾河谷大區 | 상트르발드루아르 | سانتر فال دو لوار | Центр — Долина Луары | = | = | सांत्र-वाल द लुआर | =
FR-BFC | 55 | Dijon | Bourgogne-Franche-Comté | = | Borgogna-Franca Contea | = | Borgoña-Franco Condado | Borgonha-Franco-Condado | ブルゴーニュ＝フランシュ＝コンテ地域圏 | 勃艮第-弗朗什-孔泰大区 | 勃艮第-法蘭琪-康堤大區 | 부르고뉴프랑슈콩테 | بورغوني فرانش كونته | Бургундия — Франш-Конте | = | = | बर्गंडी-फ़्रांश-कॉन्ते | =
FR-973 | 50 | Cayenne | French Guiana | Guyane | Guyana francese | Französisch-Guayana | Guayana Francesa | Guiana Francesa | フランス領ギアナ | 法属圭亚那 | 法屬圭亞那 | 프랑스령 기아나 | غويانا الفرنسية | Французская Гвиана | Fransız Guyanası | Frans-Guyana | फ़्रेंच गुयाना | =
FR-972 | 45 | Fort-de-France | Martinique | = | Martinica | = | Martinica | Martinica | マルティニーク | 马提尼克 | 馬丁尼克 | 마르티니크 | مارتينيك | Мартиника | Martinik | = | मार्टीनिक | =
FR-974 | 45 | Saint-Denis | Réunion | La Réunion | Riunione | = | Reunión | Reunião | レユニオン | 留尼汪 | 留尼旺 | 레위니옹 | لا ريونيون | Реюньон | = | = | रियूनियन | =
FR-971 | 30 | Basse-Terre | Guadeloupe | = | Guadalupa | = | Guadalupe | Guadalupe | グアドループ | 瓜德罗普 | 瓜地洛普 | 과들루프 | غوادلوب | Гваделупа | = | = | ग्वाडेलूप | =
FR-976 | 25 | Mamoudzou | Mayotte | = | = | = | = | = | マヨット | 马约特 | 馬約特 | 마요트 | مايوت | Майотта | = | = | मायोते | =
`,
  capitals: `
# GeoNames id | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
2988507 | Paris | = | Parigi | = | París | = | パリ | 巴黎 | 巴黎 | 파리 | باريس | Париж | = | Parijs | पेरिस | =
2995469 | Marseille | = | Marsiglia | = | Marsella | Marselha | マルセイユ | 马赛 | 馬賽 | 마르세유 | مرسيليا | Марсель | Marsilya | = | मार्सेय | =
2996944 | Lyon | = | Lione | = | = | = | リヨン | 里昂 | 里昂 | 리옹 | ليون | Лион | = | = | ल्यों | =
2972315 | Toulouse | = | Tolosa | = | = | = | トゥールーズ | 图卢兹 | 土魯斯 | 툴루즈 | تولوز | Тулуза | = | = | तूलूज़ | =
3031582 | Bordeaux | = | = | = | Burdeos | = | ボルドー | 波尔多 | 波爾多 | 보르도 | بوردو | Бордо | = | = | बोर्दो | =
2973783 | Strasbourg | = | Strasburgo | Straßburg | Estrasburgo | Estrasburgo | ストラスブール | 斯特拉斯堡 | 史特拉斯堡 | 스트라스부르 | ستراسبورغ | Страсбург | Strazburg | Straatsburg | स्ट्रासबर्ग | =
2998324 | Lille | = | Lilla | = | = | = | リール | 里尔 | 里爾 | 릴 | ليل | Лилль | = | Rijsel | लील | =
2983990 | Rennes | = | = | = | = | = | レンヌ | 雷恩 | 雷恩 | 렌 | رين | Ренн | = | = | रेन | =
2990969 | Nantes | = | = | = | = | = | ナント | 南特 | 南特 | 낭트 | نانت | Нант | = | = | नॉन्त | =
2982652 | Rouen | = | = | = | Ruan | = | ルーアン | 鲁昂 | 盧昂 | 루앙 | روان | Руан | = | = | रूआं | =
3038334 | Ajaccio | = | = | = | = | = | アジャクシオ | 阿雅克肖 | 阿雅克肖 | 아작시오 | أجاكسيو | Аяччо | = | = | अजाक्सियो | =
2989317 | Orléans | = | = | = | Orleans | = | オルレアン | 奥尔良 | 奧爾良 | 오를레앙 | أورليان | Орлеан | = | = | ऑर्लियां | =
3021372 | Dijon | = | Digione | = | = | = | ディジョン | 第戎 | 第戎 | 디종 | ديجون | Дижон | = | = | दिजों | =
3382160 | Cayenne | = | Caienna | = | Cayena | Caiena | カイエンヌ | 卡宴 | 開雲 | 카옌 | كايين | Кайенна | = | = | केयेन | =
3570675 | Fort-de-France | = | = | = | = | = | フォール＝ド＝フランス | 法兰西堡 | 法蘭西堡 | 포르드프랑스 | فور دو فرانس | Фор-де-Франс | = | = | फ़ोर-द-फ़्रांस | =
935264 | Saint-Denis | = | = | = | = | = | サン＝ドニ | 圣但尼 | 聖但尼 | 생드니 | سان دوني | Сен-Дени | = | = | सेंट-डेनिस | =
3579732 | Basse-Terre | = | = | = | = | = | バス＝テール | 巴斯特尔 | 巴斯特爾 | 바스테르 | باستير | Бас-Тер | = | = | बास-तेर | =
921815 | Mamoudzou | = | = | = | = | = | マムズ | 马穆楚 | 馬穆楚 | 마무주 | مامودزو | Мамудзу | = | = | मामूदज़ू | =
`,
  variants: `
# region: or capital: English name | language file | text
capital:Bordeaux | pt-PT | Bordéus
capital:Rouen | pt-PT | Ruão
region:Mayotte | pt-PT | Maiote
`,
};
