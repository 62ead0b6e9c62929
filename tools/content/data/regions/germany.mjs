// Germany: the 16 states (Länder) and their capitals (seats of the state governments).
// Familiarity (1–100): see data/regions/README.md. "=" repeats the English text.
export default {
  country: "Germany",
  library: "GermanyRegionDataLibrary",
  kind: "states",
  map: { zoom: 3, country: ["276"], projection: { meridian: 10.5, parallels: [48, 54] }, view: [5, 47, 16, 55.5] },
  divisions: `
# ISO 3166-2 | familiarity | capital | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
DE-BE | 99 | Berlin | Berlin | = | Berlino | = | Berlín | Berlim | ベルリン | 柏林 | 柏林 | 베를린 | برلين | Берлин | = | Berlijn | बर्लिन | =
DE-HH | 98 | Hamburg | Hamburg | Hambourg | Amburgo | = | Hamburgo | Hamburgo | ハンブルク | 汉堡 | 漢堡 | 함부르크 | هامبورغ | Гамбург | = | = | हैम्बर्ग | =
DE-HB | 95 | Bremen | Bremen | Brême | Brema | = | = | = | ブレーメン州 | 不来梅州 | 不來梅邦 | 브레멘주 | بريمن | Бремен | = | = | ब्रेमेन | =
DE-BY | 85 | Munich | Bavaria | Bavière | Baviera | Bayern | Baviera | Baviera | バイエルン州 | 巴伐利亚州 | 巴伐利亞邦 | 바이에른주 | بافاريا | Бавария | Bavyera | Beieren | बवेरिया | =
DE-BW | 75 | Stuttgart | Baden-Württemberg | Bade-Wurtemberg | = | = | Baden-Wurtemberg | = | バーデン＝ヴュルテンベルク州 | 巴登-符腾堡州 | 巴登-符騰堡邦 | 바덴뷔르템베르크주 | بادن-فورتمبيرغ | Баден-Вюртемберг | = | = | बाडेन-वुर्टेमबर्ग | =
DE-NW | 72 | Düsseldorf | North Rhine-Westphalia | Rhénanie-du-Nord-Westphalie | Renania Settentrionale-Vestfalia | Nordrhein-Westfalen | Renania del Norte-Westfalia | Renânia do Norte-Vestfália | ノルトライン＝ヴェストファーレン州 | 北莱茵-威斯特法伦州 | 北萊茵-西發里亞邦 | 노르트라인베스트팔렌주 | شمال الراين-وستفاليا | Северный Рейн — Вестфалия | Kuzey Ren-Vestfalya | Noordrijn-Westfalen | नॉर्थ राइन-वेस्टफेलिया | =
DE-SN | 70 | Dresden | Saxony | Saxe | Sassonia | Sachsen | Sajonia | Saxônia | ザクセン州 | 萨克森州 | 薩克森邦 | 작센주 | ساكسونيا | Саксония | Saksonya | Saksen | सैक्सनी | =
DE-NI | 62 | Hanover | Lower Saxony | Basse-Saxe | Bassa Sassonia | Niedersachsen | Baja Sajonia | Baixa Saxônia | ニーダーザクセン州 | 下萨克森州 | 下薩克森邦 | 니더작센주 | ساكسونيا السفلى | Нижняя Саксония | Aşağı Saksonya | Nedersaksen | लोअर सैक्सनी | =
DE-HE | 55 | Wiesbaden | Hesse | = | Assia | Hessen | = | = | ヘッセン州 | 黑森州 | 黑森邦 | 헤센주 | هيسن | Гессен | Hessen | Hessen | हेस्से | =
DE-RP | 55 | Mainz | Rhineland-Palatinate | Rhénanie-Palatinat | Renania-Palatinato | Rheinland-Pfalz | Renania-Palatinado | Renânia-Palatinado | ラインラント＝プファルツ州 | 莱茵兰-普法尔茨州 | 萊茵蘭-普法茲邦 | 라인란트팔츠주 | راينلاند بالاتينات | Рейнланд-Пфальц | Rheinland-Pfalz | Rijnland-Palts | राइनलैंड-पैलेटिनेट | =
DE-SH | 55 | Kiel | Schleswig-Holstein | = | = | = | = | = | シュレースヴィヒ＝ホルシュタイン州 | 石勒苏益格-荷尔斯泰因州 | 什勒斯維希-霍爾斯坦邦 | 슐레스비히홀슈타인주 | شليسفيغ هولشتاين | Шлезвиг-Гольштейн | = | Sleeswijk-Holstein | श्लेस्विग-होल्सटाइन | =
DE-BB | 50 | Potsdam | Brandenburg | Brandebourg | Brandeburgo | = | Brandeburgo | Brandemburgo | ブランデンブルク州 | 勃兰登堡州 | 布蘭登堡邦 | 브란덴부르크주 | براندنبورغ | Бранденбург | = | = | ब्रांडेनबर्ग | =
DE-SL | 50 | Saarbrücken | Saarland | Sarre | = | = | Sarre | Sarre | ザールラント州 | 萨尔州 | 薩爾邦 | 자를란트주 | سارلاند | Саар | = | = | ज़ारलैंड | =
DE-TH | 45 | Erfurt | Thuringia | Thuringe | Turingia | Thüringen | Turingia | Turíngia | テューリンゲン州 | 图林根州 | 圖林根邦 | 튀링겐주 | تورينغن | Тюрингия | Thüringen | Thüringen | थुरिंगिया | =
DE-ST | 40 | Magdeburg | Saxony-Anhalt | Saxe-Anhalt | Sassonia-Anhalt | Sachsen-Anhalt | Sajonia-Anhalt | Saxônia-Anhalt | ザクセン＝アンハルト州 | 萨克森-安哈尔特州 | 薩克森-安哈特邦 | 작센안할트주 | ساكسونيا أنهالت | Саксония-Анхальт | Saksonya-Anhalt | Saksen-Anhalt | सैक्सनी-अनहाल्ट | =
DE-MV | 35 | Schwerin | Mecklenburg-Vorpommern | Mecklembourg-Poméranie-Occidentale | Meclemburgo-Pomerania Anteriore | = | Mecklemburgo-Pomerania Occidental | Meclemburgo-Pomerânia Ocidental | メクレンブルク＝フォアポンメルン州 | 梅克伦堡-前波美拉尼亚州 | 梅克倫堡-前波美拉尼亞邦 | 메클렌부르크포어포메른주 | مكلنبورغ فوربومرن | Мекленбург — Передняя Померания | = | Mecklenburg-Voor-Pommeren | मेक्लेनबर्ग-फ़ोरपोमर्न | =
`,
  capitals: `
# GeoNames id | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
2950159 | Berlin | = | Berlino | = | Berlín | Berlim | ベルリン | 柏林 | 柏林 | 베를린 | برلين | Берлин | = | Berlijn | बर्लिन | =
2911298 | Hamburg | Hambourg | Amburgo | = | Hamburgo | Hamburgo | ハンブルク | 汉堡 | 漢堡 | 함부르크 | هامبورغ | Гамбург | = | = | हैम्बर्ग | =
2944388 | Bremen | Brême | Brema | = | = | = | ブレーメン | 不来梅 | 不來梅 | 브레멘 | بريمن | Бремен | = | = | ब्रेमेन | =
2867714 | Munich | = | Monaco di Baviera | München | Múnich | Munique | ミュンヘン | 慕尼黑 | 慕尼黑 | 뮌헨 | ميونخ | Мюнхен | Münih | München | म्यूनिख | =
2825297 | Stuttgart | = | Stoccarda | = | = | = | シュトゥットガルト | 斯图加特 | 斯圖加特 | 슈투트가르트 | شتوتغارت | Штутгарт | = | = | श्टुटगार्ट | =
2934246 | Düsseldorf | = | = | = | = | = | デュッセルドルフ | 杜塞尔多夫 | 杜塞道夫 | 뒤셀도르프 | دوسلدورف | Дюссельдорф | = | = | ड्यूसेलडॉर्फ | =
2935022 | Dresden | Dresde | Dresda | = | Dresde | = | ドレスデン | 德累斯顿 | 德勒斯登 | 드레스덴 | درسدن | Дрезден | = | = | ड्रेसडेन | =
2910831 | Hanover | Hanovre | Hannover | Hannover | Hannover | Hanôver | ハノーファー | 汉诺威 | 漢諾威 | 하노버 | هانوفر | Ганновер | Hannover | Hannover | हनोवर | =
2809346 | Wiesbaden | = | = | = | = | = | ヴィースバーデン | 威斯巴登 | 威斯巴登 | 비스바덴 | فيسبادن | Висбаден | = | = | वीसबाडेन | =
2874225 | Mainz | Mayence | Magonza | = | Maguncia | = | マインツ | 美因茨 | 美因茲 | 마인츠 | ماينتس | Майнц | = | = | माइंज़ | =
2891122 | Kiel | = | = | = | = | = | キール | 基尔 | 基爾 | 킬 | كيل | Киль | = | = | कील | =
2852458 | Potsdam | = | = | = | = | = | ポツダム | 波茨坦 | 波茨坦 | 포츠담 | بوتسدام | Потсдам | = | = | पोट्सडैम | =
2842647 | Saarbrücken | Sarrebruck | = | = | = | = | ザールブリュッケン | 萨尔布吕肯 | 薩爾布呂肯 | 자르브뤼켄 | زاربروكن | Саарбрюккен | = | = | ज़ारब्रुकेन | =
2929670 | Erfurt | = | = | = | = | = | エアフルト | 爱尔福特 | 艾爾福特 | 에르푸르트 | إرفورت | Эрфурт | = | = | एरफ़र्ट | =
2874545 | Magdeburg | Magdebourg | Magdeburgo | = | Magdeburgo | Magdeburgo | マクデブルク | 马格德堡 | 馬德堡 | 마그데부르크 | ماغديبورغ | Магдебург | = | Maagdenburg | माग्देबुर्ग | =
2834282 | Schwerin | = | = | = | = | = | シュヴェリーン | 什未林 | 什未林 | 슈베린 | شفيرين | Шверин | = | = | श्वेरिन | =
`,
  variants: `
# region: or capital: English name | language file | text
region:Saxony | pt-PT | Saxónia
region:Lower Saxony | pt-PT | Baixa Saxónia
region:Saxony-Anhalt | pt-PT | Saxónia-Anhalt
capital:Stuttgart | pt-PT | Estugarda
`,
};
