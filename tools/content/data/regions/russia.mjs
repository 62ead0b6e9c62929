// Russia: the 83 federal subjects Russia governs within its internationally recognised borders
// (article 65 of its constitution lists six more in Ukraine: Crimea, Sevastopol, Donetsk, Luhansk,
// Zaporozhye, Kherson, whose annexation the UN General Assembly has declared invalid; left out, see
// content/SOURCES.md), and their capitals (seats of the regional governments).
// Familiarity (1–100): see data/regions/README.md. "=" repeats the English text.
export default {
  country: "Russia",
  library: "RussiaRegionDataLibrary",
  kind: "federal subjects",
  // The view runs past the antimeridian (east 191 = 169° W) so that Chukotka stays in one piece.
  // Natural Earth draws Crimea inside Russia's outline: it is drawn as Ukraine's.
  map: { zoom: 14, country: ["643"], notGoverned: [[32.4, 44.3, 36.7, 46.3]], projection: { meridian: 100, parallels: [52, 64] }, view: [19, 41, 191, 82] },
  divisions: `
# ISO 3166-2 | familiarity | capital | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
RU-MOW | 99 | Moscow | Moscow | Moscou | Mosca | Moskau | Moscú | Moscou | モスクワ | 莫斯科 | 莫斯科 | 모스크바 | موسكو | Москва | Moskova | Moskou | मॉस्को | =
RU-SPE | 99 | Saint Petersburg | Saint Petersburg | Saint-Pétersbourg | San Pietroburgo | Sankt Petersburg | San Petersburgo | São Petersburgo | サンクトペテルブルク | 圣彼得堡 | 聖彼得堡 | 상트페테르부르크 | سانت بطرسبرغ | Санкт-Петербург | Sankt-Peterburg | Sint-Petersburg | सेंट पीटर्सबर्ग | =
RU-NVS | 92 | Novosibirsk | Novosibirsk Oblast | Oblast de Novossibirsk | Oblast' di Novosibirsk | Oblast Nowosibirsk | Óblast de Novosibirsk | Oblast de Novosibirsk | ノヴォシビルスク州 | 新西伯利亚州 | 新西伯利亞州 | 노보시비르스크주 | مقاطعة نوفوسيبيرسك | Новосибирская область | Novosibirsk Oblastı | Oblast Novosibirsk | नोवोसिबिर्स्क ओब्लास्त | =
RU-NIZ | 92 | Nizhny Novgorod | Nizhny Novgorod Oblast | Oblast de Nijni Novgorod | Oblast' di Nižnij Novgorod | Oblast Nischni Nowgorod | Óblast de Nizhni Nóvgorod | Oblast de Níjni Novgorod | ニジニ・ノヴゴロド州 | 下诺夫哥罗德州 | 下諾夫哥羅德州 | 니즈니노브고로드주 | مقاطعة نيجني نوفغورود | Нижегородская область | Nijniy Novgorod Oblastı | Oblast Nizjni Novgorod | निज़नी नोवगोरोद ओब्लास्त | =
RU-SAM | 92 | Samara | Samara Oblast | Oblast de Samara | Oblast' di Samara | Oblast Samara | Óblast de Samara | Oblast de Samara | サマラ州 | 萨马拉州 | 薩馬拉州 | 사마라주 | مقاطعة سامارا | Самарская область | Samara Oblastı | Oblast Samara | समारा ओब्लास्त | =
RU-OMS | 92 | Omsk | Omsk Oblast | Oblast d'Omsk | Oblast' di Omsk | Oblast Omsk | Óblast de Omsk | Oblast de Omsk | オムスク州 | 鄂木斯克州 | 鄂木斯克州 | 옴스크주 | مقاطعة أومسك | Омская область | Omsk Oblastı | Oblast Omsk | ओम्स्क ओब्लास्त | =
RU-CHE | 92 | Chelyabinsk | Chelyabinsk Oblast | Oblast de Tcheliabinsk | Oblast' di Čeljabinsk | Oblast Tscheljabinsk | Óblast de Cheliábinsk | Oblast de Tcheliabinsk | チェリャビンスク州 | 车里雅宾斯克州 | 車里雅賓斯克州 | 첼랴빈스크주 | مقاطعة تشيليابينسك | Челябинская область | Çelyabinsk Oblastı | Oblast Tsjeljabinsk | चेल्याबिंस्क ओब्लास्त | =
RU-VGG | 92 | Volgograd | Volgograd Oblast | Oblast de Volgograd | Oblast' di Volgograd | Oblast Wolgograd | Óblast de Volgogrado | Oblast de Volgogrado | ヴォルゴグラード州 | 伏尔加格勒州 | 伏爾加格勒州 | 볼고그라드주 | مقاطعة فولغوغراد | Волгоградская область | Volgograd Oblastı | Oblast Wolgograd | वोल्गोग्राद ओब्लास्त | =
RU-KDA | 92 | Krasnodar | Krasnodar Krai | Kraï de Krasnodar | Territorio di Krasnodar | Region Krasnodar | Krai de Krasnodar | Krai de Krasnodar | クラスノダール地方 | 克拉斯诺达尔边疆区 | 克拉斯諾達爾邊疆區 | 크라스노다르 지방 | إقليم كراسنودار | Краснодарский край | Krasnodar Krayı | Kraj Krasnodar | क्रास्नोदार क्राय | =
RU-KYA | 92 | Krasnoyarsk | Krasnoyarsk Krai | Kraï de Krasnoïarsk | Territorio di Krasnojarsk | Region Krasnojarsk | Krai de Krasnoyarsk | Krai de Krasnoiarsk | クラスノヤルスク地方 | 克拉斯诺亚尔斯克边疆区 | 克拉斯諾亞爾斯克邊疆區 | 크라스노야르스크 지방 | إقليم كراسنويارسك | Красноярский край | Krasnoyarsk Krayı | Kraj Krasnojarsk | क्रास्नोयार्स्क क्राय | =
RU-PER | 92 | Perm | Perm Krai | Kraï de Perm | Territorio di Perm' | Region Perm | Krai de Perm | Krai de Perm | ペルミ地方 | 彼尔姆边疆区 | 彼爾姆邊疆區 | 페름 지방 | إقليم بيرم | Пермский край | Perm Krayı | Kraj Perm | पर्म क्राय | =
RU-IRK | 90 | Irkutsk | Irkutsk Oblast | Oblast d'Irkoutsk | Oblast' di Irkutsk | Oblast Irkutsk | Óblast de Irkutsk | Oblast de Irkutsk | イルクーツク州 | 伊尔库茨克州 | 伊爾庫茨克州 | 이르쿠츠크주 | مقاطعة إيركوتسك | Иркутская область | İrkutsk Oblastı | Oblast Irkoetsk | इरकुत्स्क ओब्लास्त | =
RU-KGD | 90 | Kaliningrad | Kaliningrad Oblast | Oblast de Kaliningrad | Oblast' di Kaliningrad | Oblast Kaliningrad | Óblast de Kaliningrado | Oblast de Kaliningrado | カリーニングラード州 | 加里宁格勒州 | 加里寧格勒州 | 칼리닌그라드주 | مقاطعة كالينينغراد | Калининградская область | Kaliningrad Oblastı | Oblast Kaliningrad | कालिनिनग्राद ओब्लास्त | =
RU-MUR | 90 | Murmansk | Murmansk Oblast | Oblast de Mourmansk | Oblast' di Murmansk | Oblast Murmansk | Óblast de Múrmansk | Oblast de Murmansk | ムルマンスク州 | 摩尔曼斯克州 | 摩爾曼斯克州 | 무르만스크주 | مقاطعة مورمانسك | Мурманская область | Murmansk Oblastı | Oblast Moermansk | मुर्मान्स्क ओब्लास्त | =
RU-VOR | 90 | Voronezh | Voronezh Oblast | Oblast de Voronej | Oblast' di Voronež | Oblast Woronesch | Óblast de Vorónezh | Oblast de Voronej | ヴォロネジ州 | 沃罗涅日州 | 沃羅涅日州 | 보로네시주 | مقاطعة فورونيج | Воронежская область | Voronej Oblastı | Oblast Voronezj | वोरोनेझ ओब्लास्त | =
RU-SAR | 90 | Saratov | Saratov Oblast | Oblast de Saratov | Oblast' di Saratov | Oblast Saratow | Óblast de Sarátov | Oblast de Saratov | サラトフ州 | 萨拉托夫州 | 薩拉托夫州 | 사라토프주 | مقاطعة ساراتوف | Саратовская область | Saratov Oblastı | Oblast Saratov | सारातोव ओब्लास्त | =
RU-YAR | 90 | Yaroslavl | Yaroslavl Oblast | Oblast de Iaroslavl | Oblast' di Jaroslavl' | Oblast Jaroslawl | Óblast de Yaroslavl | Oblast de Iaroslavl | ヤロスラヴリ州 | 雅罗斯拉夫尔州 | 雅羅斯拉夫爾州 | 야로슬라블주 | مقاطعة ياروسلافل | Ярославская область | Yaroslavl Oblastı | Oblast Jaroslavl | यारोस्लाव्ल ओब्लास्त | =
RU-ULY | 90 | Ulyanovsk | Ulyanovsk Oblast | Oblast d'Oulianovsk | Oblast' di Ul'janovsk | Oblast Uljanowsk | Óblast de Uliánovsk | Oblast de Ulianovsk | ウリヤノフスク州 | 乌里扬诺夫斯克州 | 烏里揚諾夫斯克州 | 울랴노프스크주 | مقاطعة أوليانوفسك | Ульяновская область | Ulyanovsk Oblastı | Oblast Oeljanovsk | उल्यानोव्स्क ओब्लास्त | =
RU-TYU | 90 | Tyumen | Tyumen Oblast | Oblast de Tioumen | Oblast' di Tjumen' | Oblast Tjumen | Óblast de Tiumén | Oblast de Tiumen | チュメニ州 | 秋明州 | 秋明州 | 튜멘주 | مقاطعة تيومين | Тюменская область | Tümen Oblastı | Oblast Tjoemen | त्युमेन ओब्लास्त | =
RU-TOM | 90 | Tomsk | Tomsk Oblast | Oblast de Tomsk | Oblast' di Tomsk | Oblast Tomsk | Óblast de Tomsk | Oblast de Tomsk | トムスク州 | 托木斯克州 | 托木斯克州 | 톰스크주 | مقاطعة تومسك | Томская область | Tomsk Oblastı | Oblast Tomsk | तोम्स्क ओब्लास्त | =
RU-TUL | 90 | Tula | Tula Oblast | Oblast de Toula | Oblast' di Tula | Oblast Tula | Óblast de Tula | Oblast de Tula | トゥーラ州 | 图拉州 | 圖拉州 | 툴라주 | مقاطعة تولا | Тульская область | Tula Oblastı | Oblast Toela | तूला ओब्लास्त | =
RU-TVE | 90 | Tver | Tver Oblast | Oblast de Tver | Oblast' di Tver' | Oblast Twer | Óblast de Tver | Oblast de Tver | トヴェリ州 | 特维尔州 | 特維爾州 | 트베리주 | مقاطعة تفير | Тверская область | Tver Oblastı | Oblast Tver | त्वेर ओब्लास्त | =
RU-ORE | 90 | Orenburg | Orenburg Oblast | Oblast d'Orenbourg | Oblast' di Orenburg | Oblast Orenburg | Óblast de Oremburgo | Oblast de Orenburgo | オレンブルク州 | 奥伦堡州 | 奧倫堡州 | 오렌부르크주 | مقاطعة أورينبورغ | Оренбургская область | Orenburg Oblastı | Oblast Orenburg | ओरेनबुर्ग ओब्लास्त | =
RU-PNZ | 90 | Penza | Penza Oblast | Oblast de Penza | Oblast' di Penza | Oblast Pensa | Óblast de Penza | Oblast de Penza | ペンザ州 | 奔萨州 | 奔薩州 | 펜자주 | مقاطعة بينزا | Пензенская область | Penza Oblastı | Oblast Penza | पेन्ज़ा ओब्लास्त | =
RU-LIP | 90 | Lipetsk | Lipetsk Oblast | Oblast de Lipetsk | Oblast' di Lipeck | Oblast Lipezk | Óblast de Lípetsk | Oblast de Lipetsk | リペツク州 | 利佩茨克州 | 利佩茨克州 | 리페츠크주 | مقاطعة ليبيتسك | Липецкая область | Lipetsk Oblastı | Oblast Lipetsk | लिपेत्स्क ओब्लास्त | =
RU-RYA | 90 | Ryazan | Ryazan Oblast | Oblast de Riazan | Oblast' di Rjazan' | Oblast Rjasan | Óblast de Riazán | Oblast de Riazan | リャザン州 | 梁赞州 | 梁贊州 | 랴잔주 | مقاطعة ريازان | Рязанская область | Ryazan Oblastı | Oblast Rjazan | र्याज़ान ओब्लास्त | =
RU-KEM | 90 | Kemerovo | Kemerovo Oblast | Oblast de Kemerovo | Oblast' di Kemerovo | Oblast Kemerowo | Óblast de Kémerovo | Oblast de Kemerovo | ケメロヴォ州 | 克麦罗沃州 | 克麥羅沃州 | 케메로보주 | مقاطعة كيميروفو | Кемеровская область | Kemerovo Oblastı | Oblast Kemerovo | केमेरोवो ओब्लास्त | =
RU-AST | 90 | Astrakhan | Astrakhan Oblast | Oblast d'Astrakhan | Oblast' di Astrachan' | Oblast Astrachan | Óblast de Astracán | Oblast de Astracã | アストラハン州 | 阿斯特拉罕州 | 阿斯特拉罕州 | 아스트라한주 | مقاطعة أستراخان | Астраханская область | Astrahan Oblastı | Oblast Astrachan | आस्त्राख़ान ओब्लास्त | =
RU-ARK | 90 | Arkhangelsk | Arkhangelsk Oblast | Oblast d'Arkhangelsk | Oblast' di Arcangelo | Oblast Archangelsk | Óblast de Arcángel | Oblast de Arcangel | アルハンゲリスク州 | 阿尔汉格尔斯克州 | 阿爾漢格爾斯克州 | 아르한겔스크주 | مقاطعة أرخانغيلسك | Архангельская область | Arhangelsk Oblastı | Oblast Archangelsk | आर्ख़ान्गेल्स्क ओब्लास्त | =
RU-BEL | 90 | Belgorod | Belgorod Oblast | Oblast de Belgorod | Oblast' di Belgorod | Oblast Belgorod | Óblast de Bélgorod | Oblast de Belgorod | ベルゴロド州 | 别尔哥罗德州 | 別爾哥羅德州 | 벨고로드주 | مقاطعة بيلغورود | Белгородская область | Belgorod Oblastı | Oblast Belgorod | बेल्गोरोद ओब्लास्त | =
RU-BRY | 90 | Bryansk | Bryansk Oblast | Oblast de Briansk | Oblast' di Brjansk | Oblast Brjansk | Óblast de Briansk | Oblast de Briansk | ブリャンスク州 | 布良斯克州 | 布良斯克州 | 브랸스크주 | مقاطعة بريانسك | Брянская область | Bryansk Oblastı | Oblast Brjansk | ब्रियान्स्क ओब्लास्त | =
RU-IVA | 90 | Ivanovo | Ivanovo Oblast | Oblast d'Ivanovo | Oblast' di Ivanovo | Oblast Iwanowo | Óblast de Ivánovo | Oblast de Ivanovo | イヴァノヴォ州 | 伊万诺沃州 | 伊萬諾沃州 | 이바노보주 | مقاطعة إيفانوفو | Ивановская область | İvanovo Oblastı | Oblast Ivanovo | इवानोवो ओब्लास्त | =
RU-KLU | 90 | Kaluga | Kaluga Oblast | Oblast de Kalouga | Oblast' di Kaluga | Oblast Kaluga | Óblast de Kaluga | Oblast de Kaluga | カルーガ州 | 卡卢加州 | 卡盧加州 | 칼루가주 | مقاطعة كالوغا | Калужская область | Kaluga Oblastı | Oblast Kaloega | कालूगा ओब्लास्त | =
RU-KIR | 90 | Kirov | Kirov Oblast | Oblast de Kirov | Oblast' di Kirov | Oblast Kirow | Óblast de Kírov | Oblast de Kirov | キーロフ州 | 基洛夫州 | 基洛夫州 | 키로프주 | مقاطعة كيروف | Кировская область | Kirov Oblastı | Oblast Kirov | किरोव ओब्लास्त | =
RU-KOS | 90 | Kostroma | Kostroma Oblast | Oblast de Kostroma | Oblast' di Kostroma | Oblast Kostroma | Óblast de Kostromá | Oblast de Kostroma | コストロマ州 | 科斯特罗马州 | 科斯特羅馬州 | 코스트로마주 | مقاطعة كوستروما | Костромская область | Kostroma Oblastı | Oblast Kostroma | कोस्त्रोमा ओब्लास्त | =
RU-KGN | 90 | Kurgan | Kurgan Oblast | Oblast de Kourgan | Oblast' di Kurgan | Oblast Kurgan | Óblast de Kurgán | Oblast de Kurgan | クルガン州 | 库尔干州 | 庫爾干州 | 쿠르간주 | مقاطعة كورغان | Курганская область | Kurgan Oblastı | Oblast Koergan | कुरगान ओब्लास्त | =
RU-KRS | 90 | Kursk | Kursk Oblast | Oblast de Koursk | Oblast' di Kursk | Oblast Kursk | Óblast de Kursk | Oblast de Kursk | クルスク州 | 库尔斯克州 | 庫爾斯克州 | 쿠르스크주 | مقاطعة كورسك | Курская область | Kursk Oblastı | Oblast Koersk | कुर्स्क ओब्लास्त | =
RU-MAG | 90 | Magadan | Magadan Oblast | Oblast de Magadan | Oblast' di Magadan | Oblast Magadan | Óblast de Magadán | Oblast de Magadan | マガダン州 | 马加丹州 | 馬加丹州 | 마가단주 | مقاطعة ماغادان | Магаданская область | Magadan Oblastı | Oblast Magadan | मागादान ओब्लास्त | =
RU-ORL | 90 | Oryol | Oryol Oblast | Oblast d'Orel | Oblast' di Orël | Oblast Orjol | Óblast de Oriol | Oblast de Oriol | オリョール州 | 奥廖尔州 | 奧廖爾州 | 오룔주 | مقاطعة أوريول | Орловская область | Oryol Oblastı | Oblast Orjol | ओर्योल ओब्लास्त | =
RU-PSK | 90 | Pskov | Pskov Oblast | Oblast de Pskov | Oblast' di Pskov | Oblast Pskow | Óblast de Pskov | Oblast de Pskov | プスコフ州 | 普斯科夫州 | 普斯科夫州 | 프스코프주 | مقاطعة بسكوف | Псковская область | Pskov Oblastı | Oblast Pskov | प्स्कोव ओब्लास्त | =
RU-SMO | 90 | Smolensk | Smolensk Oblast | Oblast de Smolensk | Oblast' di Smolensk | Oblast Smolensk | Óblast de Smolensk | Oblast de Smolensk | スモレンスク州 | 斯摩棱斯克州 | 斯摩棱斯克州 | 스몰렌스크주 | مقاطعة سمولينسك | Смоленская область | Smolensk Oblastı | Oblast Smolensk | स्मोलेंस्क ओब्लास्त | =
RU-TAM | 90 | Tambov | Tambov Oblast | Oblast de Tambov | Oblast' di Tambov | Oblast Tambow | Óblast de Tambov | Oblast de Tambov | タンボフ州 | 坦波夫州 | 坦波夫州 | 탐보프주 | مقاطعة تامبوف | Тамбовская область | Tambov Oblastı | Oblast Tambov | ताम्बोव ओब्लास्त | =
RU-VLA | 90 | Vladimir | Vladimir Oblast | Oblast de Vladimir | Oblast' di Vladimir | Oblast Wladimir | Óblast de Vladímir | Oblast de Vladimir | ウラジーミル州 | 弗拉基米尔州 | 弗拉基米爾州 | 블라디미르주 | مقاطعة فلاديمير | Владимирская область | Vladimir Oblastı | Oblast Vladimir | व्लादिमीर ओब्लास्त | =
RU-VLG | 90 | Vologda | Vologda Oblast | Oblast de Vologda | Oblast' di Vologda | Oblast Wologda | Óblast de Vólogda | Oblast de Vologda | ヴォログダ州 | 沃洛格达州 | 沃洛格達州 | 볼로그다주 | مقاطعة فولوغدا | Вологодская область | Vologda Oblastı | Oblast Vologda | वोलोग्दा ओब्लास्त | =
RU-KHA | 90 | Khabarovsk | Khabarovsk Krai | Kraï de Khabarovsk | Territorio di Chabarovsk | Region Chabarowsk | Krai de Jabárovsk | Krai de Khabarovsk | ハバロフスク地方 | 哈巴罗夫斯克边疆区 | 哈巴羅夫斯克邊疆區 | 하바롭스크 지방 | إقليم خاباروفسك | Хабаровский край | Habarovsk Krayı | Kraj Chabarovsk | ख़ाबारोव्स्क क्राय | =
RU-STA | 90 | Stavropol | Stavropol Krai | Kraï de Stavropol | Territorio di Stavropol' | Region Stawropol | Krai de Stávropol | Krai de Stavropol | スタヴロポリ地方 | 斯塔夫罗波尔边疆区 | 斯塔夫羅波爾邊疆區 | 스타브로폴 지방 | إقليم ستافروبول | Ставропольский край | Stavropol Krayı | Kraj Stavropol | स्ताव्रोपोल क्राय | =
RU-ROS | 85 | Rostov-on-Don | Rostov Oblast | Oblast de Rostov | Oblast' di Rostov | Oblast Rostow | Óblast de Rostov | Oblast de Rostov | ロストフ州 | 罗斯托夫州 | 羅斯托夫州 | 로스토프주 | مقاطعة روستوف | Ростовская область | Rostov Oblastı | Oblast Rostov | रोस्तोव ओब्लास्त | =
RU-NGR | 80 | Veliky Novgorod | Novgorod Oblast | Oblast de Novgorod | Oblast' di Novgorod | Oblast Nowgorod | Óblast de Nóvgorod | Oblast de Novgorod | ノヴゴロド州 | 诺夫哥罗德州 | 諾夫哥羅德州 | 노브고로드주 | مقاطعة نوفغورود | Новгородская область | Novgorod Oblastı | Oblast Novgorod | नोवगोरोद ओब्लास्त | =
RU-TA | 75 | Kazan | Tatarstan | = | = | = | Tartaristán | Tartaristão | タタールスタン共和国 | 鞑靼斯坦共和国 | 韃靼斯坦共和國 | 타타르스탄 공화국 | جمهورية تتارستان | Республика Татарстан | Tataristan | Tatarije | तातारस्तान | =
RU-KHM | 75 | Khanty-Mansiysk | Khanty-Mansi Autonomous Okrug | District autonome des Khantys-Mansis | Circondario autonomo degli Chanty-Mansi | Autonomer Kreis der Chanten und Mansen | Distrito autónomo de Janti-Mansi | Distrito Autônomo de Khanty-Mansi | ハンティ・マンシ自治管区 | 汉特-曼西自治区 | 漢特-曼西自治區 | 한티만시 자치구 | أوكروغ خانتي-مانسي الذاتي | Ханты-Мансийский автономный округ | Hantı-Mansi Özerk Okrugu | Chanto-Mansië | ख़ान्ती-मान्सी स्वायत्त ऑक्रुग | =
RU-SA | 70 | Yakutsk | Yakutia | Iakoutie | Jacuzia | Jakutien | Yakutia | Iacútia | サハ共和国 | 萨哈共和国 | 薩哈共和國 | 사하 공화국 | جمهورية ساخا | Республика Саха (Якутия) | Yakutistan | Jakoetië | याकूतिया | =
RU-SAK | 70 | Yuzhno-Sakhalinsk | Sakhalin Oblast | Oblast de Sakhaline | Oblast' di Sachalin | Oblast Sachalin | Óblast de Sajalín | Oblast de Sacalina | サハリン州 | 萨哈林州 | 薩哈林州 | 사할린주 | مقاطعة سخالين | Сахалинская область | Sahalin Oblastı | Oblast Sachalin | साख़ालिन ओब्लास्त | =
RU-SVE | 65 | Yekaterinburg | Sverdlovsk Oblast | Oblast de Sverdlovsk | Oblast' di Sverdlovsk | Oblast Swerdlowsk | Óblast de Sverdlovsk | Oblast de Sverdlovsk | スヴェルドロフスク州 | 斯维尔德洛夫斯克州 | 斯維爾德洛夫斯克州 | 스베르들롭스크주 | مقاطعة سفيردلوفسك | Свердловская область | Sverdlovsk Oblastı | Oblast Sverdlovsk | स्वेर्द्लोव्स्क ओब्लास्त | =
RU-PRI | 65 | Vladivostok | Primorsky Krai | Kraï du Primorié | Territorio del Litorale | Region Primorje | Krai de Primorie | Krai de Primorie | 沿海地方 | 滨海边疆区 | 濱海邊疆區 | 연해주 | إقليم بريمورسكي | Приморский край | Primorsky Krayı | Kraj Primorje | प्रिमोर्स्की क्राय | =
RU-CE | 60 | Grozny | Chechnya | Tchétchénie | Cecenia | Tschetschenien | Chechenia | Chechênia | チェチェン共和国 | 车臣共和国 | 車臣共和國 | 체첸 공화국 | جمهورية الشيشان | Чеченская Республика | Çeçenistan | Tsjetsjenië | चेचन्या | =
RU-KAM | 60 | Petropavlovsk-Kamchatsky | Kamchatka Krai | Kraï du Kamtchatka | Territorio della Kamčatka | Region Kamtschatka | Krai de Kamchatka | Krai de Kamtchatka | カムチャツカ地方 | 堪察加边疆区 | 堪察加邊疆區 | 캄차카 지방 | إقليم كامتشاتكا | Камчатский край | Kamçatka Krayı | Kraj Kamtsjatka | कामचात्का क्राय | =
RU-BA | 55 | Ufa | Bashkortostan | Bachkirie | Baschiria | Baschkortostan | Baskortostán | Bascortostão | バシコルトスタン共和国 | 巴什科尔托斯坦共和国 | 巴什科爾托斯坦共和國 | 바시코르토스탄 공화국 | جمهورية باشكورتوستان | Республика Башкортостан | Başkurdistan | Basjkirostan | बश्कोर्तोस्तान | =
RU-AL | 55 | Gorno-Altaysk | Altai Republic | République de l'Altaï | Repubblica dell'Altaj | Republik Altai | República de Altái | República de Altai | アルタイ共和国 | 阿尔泰共和国 | 阿爾泰共和國 | 알타이 공화국 | جمهورية ألتاي | Республика Алтай | Altay Cumhuriyeti | Republiek Altaj | अल्ताई गणराज्य | =
RU-DA | 45 | Makhachkala | Dagestan | Daghestan | Daghestan | = | Daguestán | Daguestão | ダゲスタン共和国 | 达吉斯坦共和国 | 達吉斯坦共和國 | 다게스탄 공화국 | جمهورية داغستان | Республика Дагестан | Dağıstan | = | दागिस्तान | =
RU-KC | 45 | Cherkessk | Karachay-Cherkessia | Karatchaïévo-Tcherkessie | Karačaj-Circassia | Karatschai-Tscherkessien | Karacháyevo-Cherkesia | Carachai-Circássia | カラチャイ・チェルケス共和国 | 卡拉恰伊-切尔克斯共和国 | 卡拉恰伊-切爾克斯共和國 | 카라차이체르케스 공화국 | جمهورية قرتشاي-شركيسيا | Карачаево-Черкесская Республика | Karaçay-Çerkesya | Karatsjaj-Tsjerkessië | काराचाय-चेर्केसिया | =
RU-BU | 40 | Ulan-Ude | Buryatia | Bouriatie | Buriazia | Burjatien | Buriatia | Buriácia | ブリヤート共和国 | 布里亚特共和国 | 布里亞特共和國 | 부랴트 공화국 | جمهورية بورياتيا | Республика Бурятия | Buryatya | Boerjatië | बुर्यातिया | =
RU-KR | 40 | Petrozavodsk | Karelia | Carélie | Carelia | Republik Karelien | Carelia | Carélia | カレリア共和国 | 卡累利阿共和国 | 卡累利阿共和國 | 카렐리야 공화국 | جمهورية كاريليا | Республика Карелия | Karelya Cumhuriyeti | Karelië | करेलिया | =
RU-SE | 40 | Vladikavkaz | North Ossetia–Alania | Ossétie du Nord-Alanie | Ossezia Settentrionale-Alania | Nordossetien-Alanien | Osetia del Norte-Alania | Ossétia do Norte-Alânia | 北オセチア共和国 | 北奥塞梯-阿兰共和国 | 北奧塞梯-阿蘭共和國 | 북오세티야알라니야 공화국 | جمهورية أوسيتيا الشمالية-ألانيا | Республика Северная Осетия — Алания | Kuzey Osetya-Alanya | Noord-Ossetië-Alanië | उत्तर ओसेतिया-अलानिया | =
RU-YEV | 35 | Birobidzhan | Jewish Autonomous Oblast | Oblast autonome juif | Oblast' autonoma ebraica | Jüdische Autonome Oblast | Óblast Autónomo Hebreo | Oblast Autônomo Judaico | ユダヤ自治州 | 犹太自治州 | 猶太自治州 | 유대 자치주 | الأوبلاست اليهودي الذاتي | Еврейская автономная область | Yahudi Özerk Oblastı | Joodse Autonome Oblast | यहूदी स्वायत्त ओब्लास्त | =
RU-UD | 35 | Izhevsk | Udmurtia | Oudmourtie | Udmurtia | Udmurtien | Udmurtia | Udmúrtia | ウドムルト共和国 | 乌德穆尔特共和国 | 烏德穆爾特共和國 | 우드무르트 공화국 | جمهورية أودمورتيا | Удмуртская Республика | Udmurtya | Oedmoertië | उदमुर्तिया | =
RU-MO | 35 | Saransk | Mordovia | Mordovie | Mordovia | Mordwinien | Mordovia | Mordóvia | モルドヴィア共和国 | 莫尔多瓦共和国 | 莫爾多瓦共和國 | 모르도바 공화국 | جمهورية موردوفيا | Республика Мордовия | Mordovya | Mordovië | मोर्दोविया | =
RU-ALT | 35 | Barnaul | Altai Krai | Kraï de l'Altaï | Territorio dell'Altaj | Region Altai | Krai de Altái | Krai de Altai | アルタイ地方 | 阿尔泰边疆区 | 阿爾泰邊疆區 | 알타이 지방 | إقليم ألتاي | Алтайский край | Altay Krayı | Kraj Altaj | अल्ताई क्राय | =
RU-KL | 30 | Elista | Kalmykia | Kalmoukie | Calmucchia | Kalmückien | Kalmukia | Calmúquia | カルムイク共和国 | 卡尔梅克共和国 | 卡爾梅克共和國 | 칼미크 공화국 | جمهورية كالميكيا | Республика Калмыкия | Kalmukya | Kalmukkië | काल्मिकिया | =
RU-KB | 30 | Nalchik | Kabardino-Balkaria | Kabardino-Balkarie | Cabardino-Balcaria | Kabardino-Balkarien | Kabardino-Balkaria | Cabárdia-Balcária | カバルダ・バルカル共和国 | 卡巴尔达-巴尔卡尔共和国 | 卡巴爾達-巴爾卡爾共和國 | 카바르디노발카르 공화국 | جمهورية قبردينو-بلقاريا | Кабардино-Балкарская Республика | Kabardey-Balkarya | Kabardië-Balkarië | काबार्दिनो-बाल्कारिया | =
RU-AD | 30 | Maykop | Adygea | Adyguée | Adighezia | Adygeja | Adigueya | Adiguésia | アディゲ共和国 | 阿迪格共和国 | 阿迪格共和國 | 아디게 공화국 | جمهورية أديغيا | Республика Адыгея | Adigey Cumhuriyeti | Adygea | अदिगेया | =
RU-CU | 30 | Cheboksary | Chuvashia | Tchouvachie | Ciuvascia | Tschuwaschien | Chuvasia | Chuváchia | チュヴァシ共和国 | 楚瓦什共和国 | 楚瓦什共和國 | 추바시 공화국 | جمهورية تشوفاشيا | Чувашская Республика | Çuvaşistan | Tsjoevasjië | चुवाशिया | =
RU-ME | 30 | Yoshkar-Ola | Mari El | = | = | = | = | = | マリ・エル共和国 | 马里埃尔共和国 | 馬里埃爾共和國 | 마리엘 공화국 | جمهورية ماري إل | Республика Марий Эл | = | = | मारी एल | =
RU-TY | 30 | Kyzyl | Tuva | Touva | Tuva | Tuwa | Tuvá | Tuva | トゥヴァ共和国 | 图瓦共和国 | 圖瓦共和國 | 투바 공화국 | جمهورية توفا | Республика Тыва | = | Toeva | तूवा | =
RU-KK | 30 | Abakan | Khakassia | Khakassie | Chakassia | Chakassien | Jakasia | Cacássia | ハカス共和国 | 哈卡斯共和国 | 哈卡斯共和國 | 하카스 공화국 | جمهورية خاكاسيا | Республика Хакасия | Hakasya | Chakassië | ख़ाकासिया | =
RU-ZAB | 30 | Chita | Zabaykalsky Krai | Kraï de Transbaïkalie | Territorio della Transbajkalia | Region Transbaikalien | Krai de Zabaikalie | Krai de Zabaikalsky | ザバイカリエ地方 | 外贝加尔边疆区 | 外貝加爾邊疆區 | 자바이칼 지방 | إقليم زابايكالسكي | Забайкальский край | Zabaykalski Krayı | Kraj Transbaikal | ज़ाबायकाल्स्की क्राय | =
RU-AMU | 30 | Blagoveshchensk | Amur Oblast | Oblast de l'Amour | Oblast' dell'Amur | Oblast Amur | Óblast de Amur | Oblast de Amur | アムール州 | 阿穆尔州 | 阿穆爾州 | 아무르주 | مقاطعة آمور | Амурская область | Amur Oblastı | Oblast Amoer | आमूर ओब्लास्त | =
RU-CHU | 30 | Anadyr | Chukotka Autonomous Okrug | District autonome de Tchoukotka | Circondario autonomo della Čukotka | Autonomer Kreis der Tschuktschen | Distrito autónomo de Chukotka | Distrito Autônomo de Chukotka | チュクチ自治管区 | 楚科奇自治区 | 楚科奇自治區 | 추코트카 자치구 | أوكروغ تشوكوتكا الذاتي | Чукотский автономный округ | Çukotka Özerk Okrugu | Tsjoekotka | चुकोत्का स्वायत्त ऑक्रुग | =
RU-NEN | 30 | Naryan-Mar | Nenets Autonomous Okrug | District autonome de Nénétsie | Circondario autonomo dei Nenec | Autonomer Kreis der Nenzen | Distrito autónomo de Nenetsia | Distrito Autônomo de Nenets | ネネツ自治管区 | 涅涅茨自治区 | 涅涅茨自治區 | 네네츠 자치구 | أوكروغ نينيتس الذاتي | Ненецкий автономный округ | Nenets Özerk Okrugu | Nenetsië | नेनेत्स स्वायत्त ऑक्रुग | =
RU-YAN | 30 | Salekhard | Yamalo-Nenets Autonomous Okrug | District autonome de Iamalie | Circondario autonomo Jamalo-Nenec | Autonomer Kreis der Jamal-Nenzen | Distrito autónomo de Yamalia-Nenetsia | Distrito Autônomo de Iamália-Nenets | ヤマロ・ネネツ自治管区 | 亚马尔-涅涅茨自治区 | 亞馬爾-涅涅茨自治區 | 야말로네네츠 자치구 | أوكروغ يامالو-نينيتس الذاتي | Ямало-Ненецкий автономный округ | Yamalo-Nenets Özerk Okrugu | Jamalië | यमालो-नेनेत्स स्वायत्त ऑक्रुग | =
RU-KO | 25 | Syktyvkar | Komi Republic | République des Komis | Repubblica dei Komi | Republik Komi | República de Komi | República de Komi | コミ共和国 | 科米共和国 | 科米共和國 | 코미 공화국 | جمهورية كومي | Республика Коми | Komi Cumhuriyeti | Komi | कोमी गणराज्य | =
RU-IN | 25 | Magas | Ingushetia | Ingouchie | Inguscezia | Inguschetien | Ingusetia | Inguchétia | イングーシ共和国 | 印古什共和国 | 印古什共和國 | 인구시 공화국 | جمهورية إنغوشيا | Республика Ингушетия | İnguşetya | Ingoesjetië | इंगुशेतिया | =
RU-MOS | 25 | Krasnogorsk | Moscow Oblast | Oblast de Moscou | Oblast' di Mosca | Oblast Moskau | Óblast de Moscú | Oblast de Moscou | モスクワ州 | 莫斯科州 | 莫斯科州 | 모스크바주 | مقاطعة موسكو | Московская область | Moskova Oblastı | Oblast Moskou | मॉस्को ओब्लास्त | =
RU-LEN | 20 | Gatchina | Leningrad Oblast | Oblast de Léningrad | Oblast' di Leningrado | Oblast Leningrad | Óblast de Leningrado | Oblast de Leningrado | レニングラード州 | 列宁格勒州 | 列寧格勒州 | 레닌그라드주 | مقاطعة لينينغراد | Ленинградская область | Leningrad Oblastı | Oblast Leningrad | लेनिनग्राद ओब्लास्त | =
`,
  capitals: `
# GeoNames id | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
524901 | Moscow | Moscou | Mosca | Moskau | Moscú | Moscou | モスクワ | 莫斯科 | 莫斯科 | 모스크바 | موسكو | Москва | Moskova | Moskou | मॉस्को | =
498817 | Saint Petersburg | Saint-Pétersbourg | San Pietroburgo | Sankt Petersburg | San Petersburgo | São Petersburgo | サンクトペテルブルク | 圣彼得堡 | 聖彼得堡 | 상트페테르부르크 | سانت بطرسبرغ | Санкт-Петербург | Sankt-Peterburg | Sint-Petersburg | सेंट पीटर्सबर्ग | =
1496747 | Novosibirsk | Novossibirsk | = | Nowosibirsk | = | = | ノヴォシビルスク | 新西伯利亚 | 新西伯利亞 | 노보시비르스크 | نوفوسيبيرسك | Новосибирск | = | = | नोवोसिबिर्स्क | =
520555 | Nizhny Novgorod | Nijni Novgorod | Nižnij Novgorod | Nischni Nowgorod | Nizhni Nóvgorod | Níjni Novgorod | ニジニ・ノヴゴロド | 下诺夫哥罗德 | 下諾夫哥羅德 | 니즈니노브고로드 | نيجني نوفغورود | Нижний Новгород | Nijniy Novgorod | Nizjni Novgorod | निज़नी नोवगोरोद | =
499099 | Samara | = | = | = | = | = | サマラ | 萨马拉 | 薩馬拉 | 사마라 | سامارا | Самара | = | = | समारा | =
1496153 | Omsk | = | = | = | = | = | オムスク | 鄂木斯克 | 鄂木斯克 | 옴스크 | أومسك | Омск | = | = | ओम्स्क | =
1508291 | Chelyabinsk | Tcheliabinsk | Čeljabinsk | Tscheljabinsk | Cheliábinsk | Tcheliabinsk | チェリャビンスク | 车里雅宾斯克 | 車里雅賓斯克 | 첼랴빈스크 | تشيليابينسك | Челябинск | Çelyabinsk | Tsjeljabinsk | चेल्याबिंस्क | =
472757 | Volgograd | = | = | Wolgograd | Volgogrado | Volgogrado | ヴォルゴグラード | 伏尔加格勒 | 伏爾加格勒 | 볼고그라드 | فولغوغراد | Волгоград | = | Wolgograd | वोल्गोग्राद | =
542420 | Krasnodar | = | = | = | = | = | クラスノダール | 克拉斯诺达尔 | 克拉斯諾達爾 | 크라스노다르 | كراسنودار | Краснодар | = | = | क्रास्नोदार | =
1502026 | Krasnoyarsk | Krasnoïarsk | Krasnojarsk | Krasnojarsk | = | Krasnoiarsk | クラスノヤルスク | 克拉斯诺亚尔斯克 | 克拉斯諾亞爾斯克 | 크라스노야르스크 | كراسنويارسك | Красноярск | = | Krasnojarsk | क्रास्नोयार्स्क | =
511196 | Perm | = | Perm' | = | = | = | ペルミ | 彼尔姆 | 彼爾姆 | 페름 | بيرم | Пермь | = | = | पर्म | =
2023469 | Irkutsk | Irkoutsk | = | = | = | = | イルクーツク | 伊尔库茨克 | 伊爾庫茨克 | 이르쿠츠크 | إيركوتسك | Иркутск | İrkutsk | Irkoetsk | इरकुत्स्क | =
554234 | Kaliningrad | = | = | = | Kaliningrado | Kaliningrado | カリーニングラード | 加里宁格勒 | 加里寧格勒 | 칼리닌그라드 | كالينينغراد | Калининград | = | = | कालिनिनग्राद | =
524305 | Murmansk | Mourmansk | = | = | Múrmansk | = | ムルマンスク | 摩尔曼斯克 | 摩爾曼斯克 | 무르만스크 | مورمانسك | Мурманск | = | Moermansk | मुर्मान्स्क | =
472045 | Voronezh | Voronej | Voronež | Woronesch | Vorónezh | Voronej | ヴォロネジ | 沃罗涅日 | 沃羅涅日 | 보로네시 | فورونيج | Воронеж | Voronej | Voronezj | वोरोनेझ | =
498677 | Saratov | = | = | Saratow | Sarátov | = | サラトフ | 萨拉托夫 | 薩拉托夫 | 사라토프 | ساراتوف | Саратов | = | = | सारातोव | =
468902 | Yaroslavl | Iaroslavl | Jaroslavl' | Jaroslawl | = | Iaroslavl | ヤロスラヴリ | 雅罗斯拉夫尔 | 雅羅斯拉夫爾 | 야로슬라블 | ياروسلافل | Ярославль | = | Jaroslavl | यारोस्लाव्ल | =
479123 | Ulyanovsk | Oulianovsk | Ul'janovsk | Uljanowsk | Uliánovsk | Ulianovsk | ウリヤノフスク | 乌里扬诺夫斯克 | 烏里揚諾夫斯克 | 울랴노프스크 | أوليانوفسك | Ульяновск | = | Oeljanovsk | उल्यानोव्स्क | =
1488754 | Tyumen | Tioumen | Tjumen' | Tjumen | Tiumén | Tiumen | チュメニ | 秋明 | 秋明 | 튜멘 | تيومين | Тюмень | Tümen | Tjoemen | त्युमेन | =
1489425 | Tomsk | = | = | = | = | = | トムスク | 托木斯克 | 托木斯克 | 톰스크 | تومسك | Томск | = | = | तोम्स्क | =
480562 | Tula | Toula | = | = | = | = | トゥーラ | 图拉 | 圖拉 | 툴라 | تولا | Тула | = | Toela | तूला | =
480060 | Tver | = | Tver' | Twer | = | = | トヴェリ | 特维尔 | 特維爾 | 트베리 | تفير | Тверь | = | = | त्वेर | =
515003 | Orenburg | Orenbourg | = | = | Oremburgo | Orenburgo | オレンブルク | 奥伦堡 | 奧倫堡 | 오렌부르크 | أورينبورغ | Оренбург | = | = | ओरेनबुर्ग | =
511565 | Penza | = | = | Pensa | = | = | ペンザ | 奔萨 | 奔薩 | 펜자 | بينزا | Пенза | = | = | पेन्ज़ा | =
535121 | Lipetsk | = | Lipeck | Lipezk | Lípetsk | = | リペツク | 利佩茨克 | 利佩茨克 | 리페츠크 | ليبيتسك | Липецк | = | = | लिपेत्स्क | =
500096 | Ryazan | Riazan | Rjazan' | Rjasan | Riazán | Riazan | リャザン | 梁赞 | 梁贊 | 랴잔 | ريازان | Рязань | = | Rjazan | र्याज़ान | =
1503901 | Kemerovo | = | = | Kemerowo | Kémerovo | = | ケメロヴォ | 克麦罗沃 | 克麥羅沃 | 케메로보 | كيميروفو | Кемерово | = | = | केमेरोवो | =
580497 | Astrakhan | = | Astrachan' | Astrachan | Astracán | Astracã | アストラハン | 阿斯特拉罕 | 阿斯特拉罕 | 아스트라한 | أستراخان | Астрахань | Astrahan | Astrachan | आस्त्राख़ान | =
581049 | Arkhangelsk | = | Arcangelo | Archangelsk | Arcángel | Arcangel | アルハンゲリスク | 阿尔汉格尔斯克 | 阿爾漢格爾斯克 | 아르한겔스크 | أرخانغيلسك | Архангельск | Arhangelsk | Archangelsk | आर्ख़ान्गेल्स्क | =
578072 | Belgorod | = | = | = | Bélgorod | = | ベルゴロド | 别尔哥罗德 | 別爾哥羅德 | 벨고로드 | بيلغورود | Белгород | = | = | बेल्गोरोद | =
571476 | Bryansk | Briansk | Brjansk | Brjansk | Briansk | Briansk | ブリャンスク | 布良斯克 | 布良斯克 | 브랸스크 | بريانسك | Брянск | = | Brjansk | ब्रियान्स्क | =
555312 | Ivanovo | = | = | Iwanowo | Ivánovo | = | イヴァノヴォ | 伊万诺沃 | 伊萬諾沃 | 이바노보 | إيفانوفو | Иваново | İvanovo | = | इवानोवो | =
553915 | Kaluga | Kalouga | = | = | = | = | カルーガ | 卡卢加 | 卡盧加 | 칼루가 | كالوغا | Калуга | = | Kaloega | कालूगा | =
548408 | Kirov | = | = | Kirow | Kírov | = | キーロフ | 基洛夫 | 基洛夫 | 키로프 | كيروف | Киров | = | = | किरोव | =
543878 | Kostroma | = | = | = | Kostromá | = | コストロマ | 科斯特罗马 | 科斯特羅馬 | 코스트로마 | كوستروما | Кострома | = | = | कोस्त्रोमा | =
1501321 | Kurgan | Kourgan | = | = | Kurgán | = | クルガン | 库尔干 | 庫爾干 | 쿠르간 | كورغان | Курган | = | Koergan | कुरगान | =
538560 | Kursk | Koursk | = | = | = | = | クルスク | 库尔斯克 | 庫爾斯克 | 쿠르스크 | كورسك | Курск | = | Koersk | कुर्स्क | =
2123628 | Magadan | = | = | = | Magadán | = | マガダン | 马加丹 | 馬加丹 | 마가단 | ماغادان | Магадан | = | = | मागादान | =
515012 | Oryol | Orel | Orël | Orjol | Oriol | Oriol | オリョール | 奥廖尔 | 奧廖爾 | 오룔 | أوريول | Орёл | = | Orjol | ओर्योल | =
504341 | Pskov | = | = | Pskow | = | = | プスコフ | 普斯科夫 | 普斯科夫 | 프스코프 | بسكوف | Псков | = | = | प्स्कोव | =
491687 | Smolensk | = | = | = | = | = | スモレンスク | 斯摩棱斯克 | 斯摩棱斯克 | 스몰렌스크 | سمولينسك | Смоленск | = | = | स्मोलेंस्क | =
484646 | Tambov | = | = | Tambow | = | = | タンボフ | 坦波夫 | 坦波夫 | 탐보프 | تامبوف | Тамбов | = | = | ताम्बोव | =
473247 | Vladimir | = | = | Wladimir | Vladímir | = | ウラジーミル | 弗拉基米尔 | 弗拉基米爾 | 블라디미르 | فلاديمير | Владимир | = | = | व्लादिमीर | =
472459 | Vologda | = | = | Wologda | Vólogda | = | ヴォログダ | 沃洛格达 | 沃洛格達 | 볼로그다 | فولوغدا | Вологда | = | = | वोलोग्दा | =
2022890 | Khabarovsk | = | Chabarovsk | Chabarowsk | Jabárovsk | = | ハバロフスク | 哈巴罗夫斯克 | 哈巴羅夫斯克 | 하바롭스크 | خاباروفسك | Хабаровск | Habarovsk | Chabarovsk | ख़ाबारोव्स्क | =
487846 | Stavropol | = | Stavropol' | Stawropol | Stávropol | = | スタヴロポリ | 斯塔夫罗波尔 | 斯塔夫羅波爾 | 스타브로폴 | ستافروبول | Ставрополь | = | = | स्ताव्रोपोल | =
501175 | Rostov-on-Don | Rostov-sur-le-Don | Rostov sul Don | Rostow am Don | Rostov del Don | Rostov do Don | ロストフ・ナ・ドヌ | 顿河畔罗斯托夫 | 頓河畔羅斯托夫 | 로스토프나도누 | روستوف نا دونو | Ростов-на-Дону | Rostov-na-Donu | Rostov aan de Don | रोस्तोव-ना-डोनू | =
519336 | Veliky Novgorod | Veliki Novgorod | Velikij Novgorod | Weliki Nowgorod | Veliki Nóvgorod | Veliki Novgorod | ヴェリーキー・ノヴゴロド | 大诺夫哥罗德 | 大諾夫哥羅德 | 벨리키노브고로드 | فيليكي نوفغورود | Великий Новгород | Velikiy Novgorod | Veliki Novgorod | वेलिकी नोवगोरोद | =
551487 | Kazan | = | Kazan' | Kasan | Kazán | Cazã | カザン | 喀山 | 喀山 | 카잔 | قازان | Казань | = | = | कज़ान | =
1503772 | Khanty-Mansiysk | Khanty-Mansiïsk | Chanty-Mansijsk | Chanty-Mansijsk | Janty-Mansiysk | Khanty-Mansiisk | ハンティ・マンシースク | 汉特-曼西斯克 | 漢特-曼西斯克 | 한티만시스크 | خانتي مانسيسك | Ханты-Мансийск | Hantı-Mansiysk | Chanty-Mansiejsk | ख़ान्ती-मान्सीय्स्क | =
2013159 | Yakutsk | Iakoutsk | Jakutsk | Jakutsk | = | Iakutsk | ヤクーツク | 雅库茨克 | 雅庫次克 | 야쿠츠크 | ياكوتسك | Якутск | = | Jakoetsk | याकूत्स्क | =
2119441 | Yuzhno-Sakhalinsk | Ioujno-Sakhalinsk | Južno-Sachalinsk | Juschno-Sachalinsk | Yuzhno-Sajalinsk | Iujno-Sakhalinsk | ユジノサハリンスク | 南萨哈林斯克 | 南薩哈林斯克 | 유즈노사할린스크 | يوجنو ساخالينسك | Южно-Сахалинск | Yujno-Sahalinsk | Joezjno-Sachalinsk | युज़्नो-साख़ालिन्स्क | =
1486209 | Yekaterinburg | Iekaterinbourg | Ekaterinburg | Jekaterinburg | Ekaterimburgo | Ecaterimburgo | エカテリンブルク | 叶卡捷琳堡 | 葉卡捷琳堡 | 예카테린부르크 | يكاترينبورغ | Екатеринбург | = | Jekaterinenburg | येकातेरिनबर्ग | =
2013348 | Vladivostok | = | = | Wladiwostok | = | = | ウラジオストク | 符拉迪沃斯托克 | 海參崴 | 블라디보스토크 | فلاديفوستوك | Владивосток | = | = | व्लादिवोस्तोक | =
558418 | Grozny | = | Groznyj | Grosny | Grozni | Grózni | グロズヌイ | 格罗兹尼 | 格羅茲尼 | 그로즈니 | غروزني | Грозный | Grozni | = | ग्रोज़्नी | =
2122104 | Petropavlovsk-Kamchatsky | Petropavlovsk-Kamtchatski | Petropavlovsk-Kamčatskij | Petropawlowsk-Kamtschatski | Petropávlovsk-Kamchatski | Petropavlovsk-Kamtchatski | ペトロパブロフスク・カムチャツキー | 堪察加彼得罗巴甫洛夫斯克 | 堪察加彼得羅巴甫洛夫斯克 | 페트로파블롭스크캄차츠키 | بتروبافلوفسك كامتشاتسكي | Петропавловск-Камчатский | Petropavlovsk-Kamçatski | Petropavlovsk-Kamtsjatski | पेत्रोपाव्लोव्स्क-कामचात्स्की | =
479561 | Ufa | Oufa | = | = | Ufá | Ufá | ウファ | 乌法 | 烏法 | 우파 | أوفا | Уфа | = | Oefa | ऊफ़ा | =
1506271 | Gorno-Altaysk | Gorno-Altaïsk | Gorno-Altajsk | Gorno-Altaisk | Gorno-Altáisk | Gorno-Altaisk | ゴルノ・アルタイスク | 戈尔诺-阿尔泰斯克 | 戈爾諾-阿爾泰斯克 | 고르노알타이스크 | غورنو ألتايسك | Горно-Алтайск | = | Gorno-Altajsk | गोर्नो-अल्ताइस्क | =
532096 | Makhachkala | Makhatchkala | Machačkala | Machatschkala | Majachkalá | = | マハチカラ | 马哈奇卡拉 | 馬哈奇卡拉 | 마하치칼라 | محج قلعة | Махачкала | Mahaçkale | Machatsjkala | माख़चकला | =
569154 | Cherkessk | Tcherkessk | Čerkessk | Tscherkessk | Cherkesk | Tcherkessk | チェルケスク | 切尔克斯克 | 切爾克斯克 | 체르케스크 | تشيركيسك | Черкесск | Çerkessk | Tsjerkessk | चेर्केस्स्क | =
2014407 | Ulan-Ude | Oulan-Oude | Ulan-Udė | = | Ulán-Udé | = | ウラン・ウデ | 乌兰乌德 | 烏蘭烏德 | 울란우데 | أولان أودي | Улан-Удэ | = | Oelan-Oede | उलान-उदे | =
509820 | Petrozavodsk | = | = | Petrosawodsk | = | = | ペトロザヴォーツク | 彼得罗扎沃茨克 | 彼得羅札沃茨克 | 페트로자보츠크 | بتروزافودسك | Петрозаводск | = | = | पेत्रोज़ावोद्स्क | =
473249 | Vladikavkaz | = | = | Wladikawkas | = | = | ウラジカフカス | 弗拉季高加索 | 弗拉季高加索 | 블라디캅카스 | فلاديقوقاز | Владикавказ | = | = | व्लादिकावकाज़ | =
2026643 | Birobidzhan | Birobidjan | Birobidžan | Birobidschan | Birobidzhán | Birobidjan | ビロビジャン | 比罗比詹 | 比羅比詹 | 비로비잔 | بيروبيجان | Биробиджан | Birobican | Birobidzjan | बिरोबिजान | =
554840 | Izhevsk | Ijevsk | Iževsk | Ischewsk | = | Ijevsk | イジェフスク | 伊热夫斯克 | 伊熱夫斯克 | 이젭스크 | إيجيفسك | Ижевск | İjevsk | Izjevsk | इज़ेव्स्क | =
498698 | Saransk | = | = | = | = | = | サランスク | 萨兰斯克 | 薩蘭斯克 | 사란스크 | سارانسك | Саранск | = | = | सरांस्क | =
1510853 | Barnaul | Barnaoul | = | = | Barnaúl | = | バルナウル | 巴尔瑙尔 | 巴爾瑙爾 | 바르나울 | بارناول | Барнаул | = | Barnaoel | बरनाउल | =
563514 | Elista | = | Ėlista | = | Elistá | = | エリスタ | 埃利斯塔 | 埃利斯塔 | 엘리스타 | إليستا | Элиста | = | = | एलिस्ता | =
523523 | Nalchik | Naltchik | Nal'čik | Naltschik | Nálchik | Naltchik | ナリチク | 纳尔奇克 | 納爾奇克 | 날치크 | نالتشيك | Нальчик | Nalçik | Naltsjik | नालचिक | =
528293 | Maykop | Maïkop | Majkop | Maikop | Maikop | Maikop | マイコープ | 迈科普 | 邁科普 | 마이코프 | مايكوب | Майкоп | = | Majkop | मायकोप | =
569696 | Cheboksary | Tcheboksary | Čeboksary | Tscheboksary | = | Tcheboksári | チェボクサル | 切博克萨雷 | 切博克薩雷 | 체복사리 | تشيبوكساري | Чебоксары | Çeboksarı | Tsjeboksary | चेबोक्सारी | =
466806 | Yoshkar-Ola | Iochkar-Ola | Joškar-Ola | Joschkar-Ola | Yoshkar-Olá | Ioshkar-Ola | ヨシュカル・オラ | 约什卡尔奥拉 | 約什卡爾奧拉 | 요시카르올라 | يوشكار أولا | Йошкар-Ола | Yoşkar-Ola | Josjkar-Ola | योश्कर-ओला | =
1500973 | Kyzyl | = | = | Kysyl | = | = | クズル | 克孜勒 | 克孜勒 | 크질 | كيزيل | Кызыл | Kızıl | = | किज़िल | =
1512236 | Abakan | = | = | = | Abakán | = | アバカン | 阿巴坎 | 阿巴坎 | 아바칸 | أباكان | Абакан | = | = | अबाकान | =
2025339 | Chita | Tchita | Čita | Tschita | Chitá | Tchita | チタ | 赤塔 | 赤塔 | 치타 | تشيتا | Чита | Çita | Tsjita | चिता | =
2026609 | Blagoveshchensk | Blagovechtchensk | Blagoveščensk | Blagoweschtschensk | Blagovéshchensk | = | ブラゴヴェシチェンスク | 布拉戈维申斯克 | 布拉戈維申斯克 | 블라고베셴스크 | بلاغوفيشتشينسك | Благовещенск | Blagoveşçensk | Blagovesjtsjensk | ब्लागोवेश्चेन्स्क | =
2127202 | Anadyr | = | Anadyr' | = | Anádyr | = | アナディリ | 阿纳德尔 | 阿納德爾 | 아나디리 | أنادير | Анадырь | Anadır | = | अनादिर | =
523392 | Naryan-Mar | Narian-Mar | Nar'jan-Mar | Narjan-Mar | Narian-Mar | = | ナリヤン・マル | 纳里扬马尔 | 納里揚馬爾 | 나리얀마르 | ناريان مار | Нарьян-Мар | = | Narjan-Mar | नारयान-मार | =
1493197 | Salekhard | = | Salechard | Salechard | Salejard | = | サレハルド | 萨列哈尔德 | 薩列哈爾德 | 살레하르트 | سالخارد | Салехард | Salehard | Salechard | सालेख़ार्द | =
485239 | Syktyvkar | = | = | Syktywkar | = | = | スィクティフカル | 瑟克特夫卡尔 | 瑟克特夫卡爾 | 식티프카르 | سيكتيفكار | Сыктывкар | Siktivkar | = | सिक्तिवकार | =
6313621 | Magas | = | = | = | = | = | マガス | 马加斯 | 馬加斯 | 마가스 | ماغاس | Магас | = | = | मगास | =
542374 | Krasnogorsk | = | = | = | = | = | クラスノゴルスク | 克拉斯诺戈尔斯克 | 克拉斯諾戈爾斯克 | 크라스노고르스크 | كراسنوغورسك | Красногорск | = | = | क्रास्नोगोर्स्क | =
561887 | Gatchina | = | Gatčina | Gattschina | Gátchina | = | ガッチナ | 加特契纳 | 加特契納 | 가치나 | غاتشينا | Гатчина | Gatçina | Gatsjina | गातचिना | =
`,
  variants: `
# region: or capital: English name | language file | text
region:Moscow | pt-PT | Moscovo
capital:Moscow | pt-PT | Moscovo
region:Moscow Oblast | pt-PT | Oblast de Moscovo
region:Chechnya | pt-PT | Chechénia
region:Jewish Autonomous Oblast | pt-PT | Oblast Autónomo Judaico
region:Khanty-Mansi Autonomous Okrug | pt-PT | Distrito Autónomo de Khanty-Mansi
region:Chukotka Autonomous Okrug | pt-PT | Distrito Autónomo de Chukotka
region:Nenets Autonomous Okrug | pt-PT | Distrito Autónomo de Nenets
region:Yamalo-Nenets Autonomous Okrug | pt-PT | Distrito Autónomo de Iamália-Nenets
`,
};
