// Switzerland: the 26 cantons and their capitals (seats of the cantonal governments).
// Familiarity (1–100): see data/regions/README.md. "=" repeats the English text.
export default {
  country: "Switzerland",
  library: "SwitzerlandRegionDataLibrary",
  kind: "cantons",
  map: { zoom: 0.7, country: ["756"], projection: { meridian: 8.2, parallels: [46, 47.5] }, view: [5.8, 45.7, 10.6, 47.9] },
  divisions: `
# ISO 3166-2 | familiarity | capital | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
CH-ZH | 99 | Zürich | Zürich | Zurich | Zurigo | = | Zúrich | Zurique | チューリッヒ州 | 苏黎世州 | 蘇黎世州 | 취리히주 | زيورخ | Цюрих | Zürih | = | ज़्यूरिख | =
CH-GE | 99 | Geneva | Geneva | Genève | Ginevra | Genf | Ginebra | Genebra | ジュネーヴ州 | 日内瓦州 | 日內瓦州 | 제네바주 | جنيف | Женева | Cenevre | Genève | जिनेवा | =
CH-BE | 98 | Bern | Bern | Berne | Berna | = | Berna | Berna | ベルン州 | 伯尔尼州 | 伯恩州 | 베른주 | برن | Берн | = | = | बर्न | =
CH-LU | 97 | Lucerne | Lucerne | = | Lucerna | Luzern | Lucerna | Lucerna | ルツェルン州 | 卢塞恩州 | 琉森州 | 루체른주 | لوتسيرن | Люцерн | Luzern | Luzern | लुसर्न | =
CH-BS | 96 | Basel | Basel-Stadt | Bâle-Ville | Basilea Città | = | Basilea-Ciudad | Basileia-Cidade | バーゼル＝シュタット州 | 巴塞尔城市州 | 巴塞爾城市州 | 바젤슈타트주 | بازل المدينة | Базель-Штадт | = | = | बासेल-श्टाट | =
CH-ZG | 95 | Zug | Zug | Zoug | Zugo | = | = | = | ツーク州 | 楚格州 | 楚格州 | 추크주 | تسوغ | Цуг | = | = | त्सुग | =
CH-SG | 94 | St. Gallen | St. Gallen | Saint-Gall | San Gallo | = | San Galo | São Galo | ザンクト・ガレン州 | 圣加仑州 | 聖加侖州 | 장크트갈렌주 | سانت غالن | Санкт-Галлен | = | Sankt Gallen | सांक्ट गालेन | =
CH-FR | 93 | Fribourg | Fribourg | = | Friburgo | Freiburg | Friburgo | Friburgo | フリブール州 | 弗里堡州 | 弗里堡州 | 프리부르주 | فريبورغ | Фрибур | = | = | फ़्रीबुर्ग | =
CH-NE | 93 | Neuchâtel | Neuchâtel | = | = | Neuenburg | = | = | ヌーシャテル州 | 纳沙泰尔州 | 納沙泰爾州 | 뇌샤텔주 | نوشاتيل | Невшатель | = | = | नौशातेल | =
CH-SH | 92 | Schaffhausen | Schaffhausen | Schaffhouse | Sciaffusa | = | = | = | シャフハウゼン州 | 沙夫豪森州 | 沙夫豪森州 | 샤프하우젠주 | شافهاوزن | Шаффхаузен | = | = | शाफ़हाउज़ेन | =
CH-SO | 92 | Solothurn | Solothurn | Soleure | Soletta | = | Soleura | Soleura | ゾロトゥルン州 | 索洛图恩州 | 索洛圖恩州 | 졸로투른주 | سولوتورن | Золотурн | = | = | ज़ोलोथुर्न | =
CH-SZ | 91 | Schwyz | Schwyz | Schwytz | Svitto | = | = | = | シュヴィーツ州 | 施维茨州 | 施維茨州 | 슈비츠주 | شفيتس | Швиц | = | = | श्वीत्स | =
CH-GL | 91 | Glarus | Glarus | Glaris | Glarona | = | Glaris | = | グラールス州 | 格拉鲁斯州 | 格拉魯斯州 | 글라루스주 | غلاروس | Гларус | = | = | ग्लारुस | =
CH-AI | 85 | Appenzell | Appenzell Innerrhoden | Appenzell Rhodes-Intérieures | Appenzello Interno | = | Appenzell Rodas Interiores | Appenzell Interior | アッペンツェル・インナーローデン州 | 内阿彭策尔州 | 內阿彭策爾州 | 아펜첼이너로덴주 | أبينزيل إنرهودن | Аппенцелль-Иннерроден | = | = | आप्पेनज़ेल इनररोडेन | =
CH-VD | 75 | Lausanne | Vaud | = | = | Waadt | = | = | ヴォー州 | 沃州 | 沃州 | 보주 | فو | Во | = | = | वो | =
CH-TI | 55 | Bellinzona | Ticino | Tessin | = | Tessin | Tesino | = | ティチーノ州 | 提契诺州 | 提契諾州 | 티치노주 | تيتشينو | Тичино | = | = | तिचीनो | =
CH-VS | 55 | Sion | Valais | = | Vallese | Wallis | = | = | ヴァレー州 | 瓦莱州 | 瓦萊州 | 발레주 | فاليه | Вале | = | Wallis | वालेस | =
CH-GR | 55 | Chur | Graubünden | Grisons | Grigioni | = | Grisones | Grisões | グラウビュンデン州 | 格劳宾登州 | 格勞賓登州 | 그라우뷘덴주 | غراوبوندن | Граубюнден | = | = | ग्राउब्युंडेन | =
CH-AG | 50 | Aarau | Aargau | Argovie | Argovia | = | Argovia | Argóvia | アールガウ州 | 阿尔高州 | 阿爾高州 | 아르가우주 | أرغاو | Аргау | = | = | आरगाउ | =
CH-BL | 40 | Liestal | Basel-Landschaft | Bâle-Campagne | Basilea Campagna | = | Basilea-Campiña | Basileia-Campo | バーゼル＝ラントシャフト州 | 巴塞尔乡村州 | 巴塞爾鄉村州 | 바젤란트주 | بازل الريفية | Базель-Ланд | = | = | बासेल-लांडशाफ़्ट | =
CH-TG | 40 | Frauenfeld | Thurgau | Thurgovie | Turgovia | = | Turgovia | Turgóvia | トゥールガウ州 | 图尔高州 | 圖爾高州 | 투르가우주 | تورغاو | Тургау | = | = | थुरगाउ | =
CH-JU | 40 | Delémont | Jura | = | Giura | = | = | = | ジュラ州 | 汝拉州 | 侏羅州 | 쥐라주 | جورا | Юра | = | = | ज्यूरा | =
CH-UR | 35 | Altdorf | Uri | = | = | = | = | = | ウーリ州 | 乌里州 | 烏里州 | 우리주 | أوري | Ури | = | = | उरी | =
CH-OW | 30 | Sarnen | Obwalden | Obwald | Obvaldo | = | = | = | オプヴァルデン州 | 上瓦尔登州 | 上瓦爾登州 | 옵발덴주 | أوبفالدن | Обвальден | = | = | ओबवाल्डेन | =
CH-NW | 30 | Stans | Nidwalden | Nidwald | Nidvaldo | = | = | = | ニトヴァルデン州 | 下瓦尔登州 | 下瓦爾登州 | 니트발덴주 | نيدفالدن | Нидвальден | = | = | निडवाल्डेन | =
CH-AR | 30 | Herisau | Appenzell Ausserrhoden | Appenzell Rhodes-Extérieures | Appenzello Esterno | = | Appenzell Rodas Exteriores | Appenzell Exterior | アッペンツェル・アウサーローデン州 | 外阿彭策尔州 | 外阿彭策爾州 | 아펜첼아우서로덴주 | أبينزيل أوسرهودن | Аппенцелль-Ауссерроден | = | = | आप्पेनज़ेल आउसररोडेन | =
`,
  capitals: `
# GeoNames id | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
2657896 | Zürich | Zurich | Zurigo | = | Zúrich | Zurique | チューリッヒ | 苏黎世 | 蘇黎世 | 취리히 | زيورخ | Цюрих | Zürih | = | ज़्यूरिख | =
2660646 | Geneva | Genève | Ginevra | Genf | Ginebra | Genebra | ジュネーヴ | 日内瓦 | 日內瓦 | 제네바 | جنيف | Женева | Cenevre | Genève | जिनेवा | =
2661552 | Bern | Berne | Berna | = | Berna | Berna | ベルン | 伯尔尼 | 伯恩 | 베른 | برن | Берн | = | = | बर्न | =
2659811 | Lucerne | = | Lucerna | Luzern | Lucerna | Lucerna | ルツェルン | 卢塞恩 | 琉森 | 루체른 | لوتسيرن | Люцерн | Luzern | Luzern | लुसर्न | =
2661604 | Basel | Bâle | Basilea | = | Basilea | Basileia | バーゼル | 巴塞尔 | 巴塞爾 | 바젤 | بازل | Базель | = | Bazel | बासेल | =
2657908 | Zug | Zoug | Zugo | = | = | = | ツーク | 楚格 | 楚格 | 추크 | تسوغ | Цуг | = | = | त्सुग | =
2658822 | St. Gallen | Saint-Gall | San Gallo | = | San Galo | São Galo | ザンクト・ガレン | 圣加仑 | 聖加侖 | 장크트갈렌 | سانت غالن | Санкт-Галлен | = | Sankt Gallen | सांक्ट गालेन | =
2660718 | Fribourg | = | Friburgo | Freiburg | Friburgo | Friburgo | フリブール | 弗里堡 | 弗里堡 | 프리부르 | فريبورغ | Фрибур | = | = | फ़्रीबुर्ग | =
2659496 | Neuchâtel | = | = | Neuenburg | = | = | ヌーシャテル | 纳沙泰尔 | 納沙泰爾 | 뇌샤텔 | نوشاتيل | Невшатель | = | = | नौशातेल | =
2658761 | Schaffhausen | Schaffhouse | Sciaffusa | = | = | = | シャフハウゼン | 沙夫豪森 | 沙夫豪森 | 샤프하우젠 | شافهاوزن | Шаффхаузен | = | = | शाफ़हाउज़ेन | =
2658564 | Solothurn | Soleure | Soletta | = | Soleura | Soleura | ゾロトゥルン | 索洛图恩 | 索洛圖恩 | 졸로투른 | سولوتورن | Золотурн | = | = | ज़ोलोथुर्न | =
2658665 | Schwyz | Schwytz | Svitto | = | = | = | シュヴィーツ | 施维茨 | 施維茨 | 슈비츠 | شفيتس | Швиц | = | = | श्वीत्स | =
2660594 | Glarus | Glaris | Glarona | = | Glaris | = | グラールス | 格拉鲁斯 | 格拉魯斯 | 글라루스 | غلاروس | Гларус | = | = | ग्लारुस | =
2661740 | Appenzell | = | = | = | = | = | アッペンツェル | 阿彭策尔 | 阿彭策爾 | 아펜첼 | أبينزيل | Аппенцелль | = | = | आप्पेनज़ेल | =
2659994 | Lausanne | = | Losanna | = | Lausana | Lausana | ローザンヌ | 洛桑 | 洛桑 | 로잔 | لوزان | Лозанна | Lozan | = | लोज़ान | =
2661567 | Bellinzona | Bellinzone | = | = | = | = | ベッリンツォーナ | 贝林佐纳 | 貝林佐納 | 벨린초나 | بيلينزونا | Беллинцона | = | = | बेलिनज़ोना | =
2658576 | Sion | = | = | Sitten | = | = | シオン | 锡永 | 錫永 | 시옹 | سيون | Сьон | = | = | सियों | =
2661169 | Chur | Coire | Coira | = | Coira | Coira | クール | 库尔 | 庫爾 | 쿠어 | كور | Кур | = | = | खूर | =
2661881 | Aarau | = | = | = | = | = | アーラウ | 阿劳 | 阿勞 | 아라우 | آراو | Аарау | = | = | आराउ | =
2659891 | Liestal | = | = | = | = | = | リースタル | 利斯塔尔 | 利斯塔爾 | 리스탈 | ليستال | Листаль | = | = | लीस्टाल | =
2660727 | Frauenfeld | = | = | = | = | = | フラウエンフェルト | 弗劳恩菲尔德 | 弗勞恩菲爾德 | 프라우엔펠트 | فراونفيلد | Фрауэнфельд | = | = | फ़्राउएनफ़ेल्ड | =
2661035 | Delémont | = | = | Delsberg | = | = | ドレモン | 德莱蒙 | 德萊蒙 | 델레몽 | ديليمون | Делемон | = | = | देलेमों | =
2661780 | Altdorf | = | = | = | = | = | アルトドルフ | 阿尔特多夫 | 阿爾特多夫 | 알트도르프 | ألتدورف | Альтдорф | = | = | आल्टडॉर्फ | =
2658786 | Sarnen | = | = | = | = | = | ザルネン | 萨尔嫩 | 薩爾嫩 | 자르넨 | سارنن | Зарнен | = | = | ज़ार्नेन | =
2658504 | Stans | = | = | = | = | = | シュタンス | 施坦斯 | 施坦斯 | 슈탄스 | شتانس | Штанс | = | = | श्टान्स | =
2660365 | Herisau | = | = | = | = | = | ヘリザウ | 黑里绍 | 黑里紹 | 헤리자우 | هيريزاو | Херизау | = | = | हेरिसाउ | =
`,
};
