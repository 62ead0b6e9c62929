// Italy: the 20 regions and their capitals (seats of the regional governments).
// Familiarity (1–100): see data/regions/README.md. "=" repeats the English text.
export default {
  country: "Italy",
  library: "ItalyRegionDataLibrary",
  kind: "regions",
  map: { zoom: 4, country: ["380"], projection: { meridian: 12.5, parallels: [38, 46] }, view: [6, 35, 19, 48] },
  divisions: `
# ISO 3166-2 | familiarity | capital | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
IT-62 | 95 | Rome | Lazio | Latium | = | Latium | Lacio | Lácio | ラツィオ州 | 拉齐奥大区 | 拉齊奧大區 | 라치오주 | لاتسيو | Лацио | = | = | लात्सियो | =
IT-23 | 95 | Aosta | Aosta Valley | Vallée d'Aoste | Valle d'Aosta | Aostatal | Valle de Aosta | Vale de Aosta | ヴァッレ・ダオスタ州 | 瓦莱达奥斯塔大区 | 瓦萊達奧斯塔大區 | 발레다오스타주 | وادي أوستا | Валле-д'Аоста | Aosta Vadisi | Valle d'Aosta | वाले दाओस्ता | =
IT-25 | 92 | Milan | Lombardy | Lombardie | Lombardia | Lombardei | Lombardía | Lombardia | ロンバルディア州 | 伦巴第大区 | 倫巴底大區 | 롬바르디아주 | لومبارديا | Ломбардия | Lombardiya | Lombardije | लोम्बार्डी | =
IT-72 | 90 | Naples | Campania | Campanie | = | Kampanien | = | Campânia | カンパニア州 | 坎帕尼亚大区 | 坎帕尼亞大區 | 캄파니아주 | كامبانيا | Кампания | = | Campanië | कम्पानिया | =
IT-52 | 90 | Florence | Tuscany | Toscane | Toscana | Toskana | Toscana | Toscana | トスカーナ州 | 托斯卡纳大区 | 托斯卡尼大區 | 토스카나주 | توسكانا | Тоскана | Toskana | Toscane | टस्कनी | =
IT-34 | 90 | Venice | Veneto | Vénétie | = | Venetien | Véneto | Vêneto | ヴェネト州 | 威尼托大区 | 威尼托大區 | 베네토주 | فينيتو | Венето | = | = | वेनेतो | =
IT-21 | 85 | Turin | Piedmont | Piémont | Piemonte | Piemont | Piamonte | Piemonte | ピエモンテ州 | 皮埃蒙特大区 | 皮埃蒙特大區 | 피에몬테주 | بيدمونت | Пьемонт | Piyemonte | Piëmont | पीडमॉन्ट | =
IT-82 | 80 | Palermo | Sicily | Sicile | Sicilia | Sizilien | Sicilia | Sicília | シチリア州 | 西西里大区 | 西西里大區 | 시칠리아주 | صقلية | Сицилия | Sicilya | Sicilië | सिसिली | =
IT-42 | 80 | Genoa | Liguria | Ligurie | = | Ligurien | = | Ligúria | リグーリア州 | 利古里亚大区 | 利古里亞大區 | 리구리아주 | ليغوريا | Лигурия | = | Ligurië | लिगुरिया | =
IT-45 | 78 | Bologna | Emilia-Romagna | Émilie-Romagne | = | = | Emilia-Romaña | Emília-Romanha | エミリア＝ロマーニャ州 | 艾米利亚-罗马涅大区 | 艾米利亞-羅馬涅大區 | 에밀리아로마냐주 | إميليا رومانيا | Эмилия-Романья | = | = | एमिलिया-रोमान्या | =
IT-32 | 70 | Trento | Trentino-Alto Adige | Trentin-Haut-Adige | = | Trentino-Südtirol | Trentino-Alto Adigio | Trentino-Alto Ádige | トレンティーノ＝アルト・アディジェ州 | 特伦蒂诺-上阿迪杰大区 | 特倫蒂諾-上阿迪傑大區 | 트렌티노알토아디제주 | ترينتينو ألتو أديجي | Трентино — Альто-Адидже | = | Trentino-Zuid-Tirol | त्रेंतीनो-आल्तो आदिजे | =
IT-75 | 60 | Bari | Apulia | Pouilles | Puglia | Apulien | = | Apúlia | プッリャ州 | 普利亚大区 | 普利亞大區 | 풀리아주 | بوليا | Апулия | Puglia | Apulië | पुलिया | =
IT-88 | 60 | Cagliari | Sardinia | Sardaigne | Sardegna | Sardinien | Cerdeña | Sardenha | サルデーニャ州 | 撒丁大区 | 薩丁尼亞大區 | 사르데냐주 | سردينيا | Сардиния | Sardinya | Sardinië | सार्डिनिया | =
IT-36 | 55 | Trieste | Friuli-Venezia Giulia | Frioul-Vénétie Julienne | = | Friaul-Julisch Venetien | Friuli-Venecia Julia | Friul-Veneza Júlia | フリウリ＝ヴェネツィア・ジュリア州 | 弗留利-威尼斯朱利亚大区 | 弗留利-威尼斯朱利亞大區 | 프리울리베네치아줄리아주 | فريولي فينيتسيا جوليا | Фриули — Венеция-Джулия | = | = | फ़्रियूली-वेनेत्सिया जूलिया | =
IT-55 | 55 | Perugia | Umbria | Ombrie | = | Umbrien | Umbría | Úmbria | ウンブリア州 | 翁布里亚大区 | 翁布里亞大區 | 움브리아주 | أومبريا | Умбрия | = | Umbrië | उम्ब्रिया | =
IT-57 | 45 | Ancona | Marche | Marches | = | Marken | Marcas | Marcas | マルケ州 | 马尔凯大区 | 馬爾凱大區 | 마르케주 | ماركي | Марке | = | = | मार्के | =
IT-65 | 45 | L'Aquila | Abruzzo | Abruzzes | = | Abruzzen | Abruzos | = | アブルッツォ州 | 阿布鲁佐大区 | 阿布魯佐大區 | 아브루초주 | أبروتسو | Абруццо | = | Abruzzen | अब्रुत्सो | =
IT-78 | 35 | Catanzaro | Calabria | Calabre | = | Kalabrien | = | Calábria | カラブリア州 | 卡拉布里亚大区 | 卡拉布里亞大區 | 칼라브리아주 | كالابريا | Калабрия | = | Calabrië | कैलाब्रिया | =
IT-77 | 35 | Potenza | Basilicata | Basilicate | = | Basilikata | = | = | バジリカータ州 | 巴西利卡塔大区 | 巴西利卡塔大區 | 바실리카타주 | بازيليكاتا | Базиликата | = | = | बासिलिकाता | =
IT-67 | 35 | Campobasso | Molise | = | = | = | = | = | モリーゼ州 | 莫利塞大区 | 莫利塞大區 | 몰리세주 | موليزي | Молизе | = | = | मोलीसे | =
`,
  capitals: `
# GeoNames id | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
3169070 | Rome | = | Roma | Rom | Roma | Roma | ローマ | 罗马 | 羅馬 | 로마 | روما | Рим | Roma | = | रोम | =
3182997 | Aosta | Aoste | = | = | = | = | アオスタ | 奥斯塔 | 奧斯塔 | 아오스타 | أوستا | Аоста | = | = | आओस्ता | =
3173435 | Milan | = | Milano | Mailand | Milán | Milão | ミラノ | 米兰 | 米蘭 | 밀라노 | ميلانو | Милан | Milano | Milaan | मिलान | =
3172394 | Naples | = | Napoli | Neapel | Nápoles | Nápoles | ナポリ | 那不勒斯 | 拿坡里 | 나폴리 | نابولي | Неаполь | Napoli | Napels | नेपल्स | =
3176959 | Florence | = | Firenze | Florenz | Florencia | Florença | フィレンツェ | 佛罗伦萨 | 佛羅倫斯 | 피렌체 | فلورنسا | Флоренция | Floransa | = | फ़्लोरेंस | =
3164603 | Venice | Venise | Venezia | Venedig | Venecia | Veneza | ヴェネツィア | 威尼斯 | 威尼斯 | 베네치아 | البندقية | Венеция | Venedik | Venetië | वेनिस | =
3165524 | Turin | = | Torino | = | Turín | Turim | トリノ | 都灵 | 杜林 | 토리노 | تورينو | Турин | Torino | Turijn | ट्यूरिन | =
2523920 | Palermo | Palerme | = | = | = | = | パレルモ | 巴勒莫 | 巴勒摩 | 팔레르모 | باليرمو | Палермо | = | = | पालेर्मो | =
3176219 | Genoa | Gênes | Genova | Genua | Génova | Gênova | ジェノヴァ | 热那亚 | 熱那亞 | 제노바 | جنوة | Генуя | Cenova | Genua | जेनोआ | =
3181928 | Bologna | Bologne | = | = | Bolonia | Bolonha | ボローニャ | 博洛尼亚 | 波隆那 | 볼로냐 | بولونيا | Болонья | = | = | बोलोन्या | =
3165243 | Trento | Trente | = | Trient | = | = | トレント | 特伦托 | 特倫托 | 트렌토 | ترينتو | Тренто | = | Trente | त्रेंतो | =
3182351 | Bari | = | = | = | = | = | バーリ | 巴里 | 巴里 | 바리 | باري | Бари | = | = | बारी | =
2525473 | Cagliari | = | = | = | = | = | カリャリ | 卡利亚里 | 卡利亞里 | 칼리아리 | كالياري | Кальяри | = | = | कालियारी | =
3165185 | Trieste | = | = | Triest | = | = | トリエステ | 的里雅斯特 | 的里雅斯特 | 트리에스테 | تريستا | Триест | = | Triëst | त्रिएस्ते | =
3171180 | Perugia | Pérouse | = | = | = | Perúgia | ペルージャ | 佩鲁贾 | 佩魯賈 | 페루자 | بيروجيا | Перуджа | = | = | पेरूजा | =
3183089 | Ancona | Ancône | = | = | = | = | アンコーナ | 安科纳 | 安科納 | 안코나 | أنكونا | Анкона | = | = | आंकोना | =
3175121 | L'Aquila | = | = | = | = | = | ラクイラ | 拉奎拉 | 拉奎拉 | 라퀼라 | لاكويلا | Л'Акуила | = | = | लाक्विला | =
2525059 | Catanzaro | = | = | = | = | = | カタンザーロ | 卡坦扎罗 | 卡坦扎羅 | 카탄차로 | كاتانزارو | Катандзаро | = | = | कातांज़ारो | =
3170027 | Potenza | = | = | = | = | = | ポテンツァ | 波坦察 | 波坦察 | 포텐차 | بوتنسا | Потенца | = | = | पोतेंत्सा | =
3180991 | Campobasso | = | = | = | = | = | カンポバッソ | 坎波巴索 | 坎波巴索 | 캄포바소 | كامبوباسو | Кампобассо | = | = | कम्पोबास्सो | =
`,
  variants: `
# region: or capital: English name | language file | text
region:Veneto | pt-PT | Véneto
capital:Genoa | pt-PT | Génova
`,
};
