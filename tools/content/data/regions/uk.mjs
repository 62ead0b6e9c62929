// United Kingdom: the divisions of its four nations, each with its seat: England's ceremonial
// counties (Lieutenancies Act 1997, Schedule 1, as in force since 2009) except the City of
// London, with their county towns; Scotland's 32 council areas, Wales's 22 principal areas and
// Northern Ireland's 11 districts, with the seats of their councils. See content/SOURCES.md.
// Familiarity (1–100): see data/regions/README.md. "=" repeats the English text.
export default {
  country: "UK",
  library: "UKRegionDataLibrary",
  kind: "ceremonial counties of England, council areas of Scotland, principal areas of Wales and districts of Northern Ireland",
  seatCode: "PPLA2", // GeoNames' code for the seat of a second-order division (county, council area, district)
  // The whole United Kingdom but Shetland, which has an inset at the top right.
  map: { zoom: 2.5,
    country: ["826"],
    projection: { meridian: -3, parallels: [51, 58] },
    view: [-8.3, 49.8, 1.9, 59.4],
    insets: [
      { projection: { meridian: -1.3, parallels: [60, 60.6] }, view: [-1.9, 59.8, -0.7, 60.9], box: [404, 6, 102, 120] },
    ],
  },
  divisions: `
# ISO 3166-2 | familiarity | capital | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
- | 99 | London | Greater London | Grand Londres | Grande Londra | = | Gran Londres | Grande Londres | グレーター・ロンドン | 大伦敦 | 大倫敦 | 그레이터런던 | لندن الكبرى | Большой Лондон | Büyük Londra | Groot-Londen | ग्रेटर लंदन | =
- | 98 | Manchester | Greater Manchester | Grand Manchester | Grande Manchester | = | Gran Mánchester | Grande Manchester | グレーター・マンチェスター | 大曼彻斯特 | 大曼徹斯特 | 그레이터맨체스터 | مانشستر الكبرى | Большой Манчестер | Büyük Manchester | = | ग्रेटर मैनचेस्टर | =
- | 98 | Bristol | Bristol | = | = | = | = | = | ブリストル | 布里斯托尔 | 布里斯托 | 브리스톨 | بريستول | Бристоль | = | = | ब्रिस्टल | =
- | 95 | Cambridge | Cambridgeshire | = | = | = | = | = | ケンブリッジシャー | 剑桥郡 | 劍橋郡 | 케임브리지셔 | كامبريدجشير | Кембриджшир | = | = | कैम्ब्रिजशायर | =
- | 95 | Oxford | Oxfordshire | = | = | = | = | = | オックスフォードシャー | 牛津郡 | 牛津郡 | 옥스퍼드셔 | أكسفوردشير | Оксфордшир | = | = | ऑक्सफ़र्डशायर | =
- | 95 | Nottingham | Nottinghamshire | = | = | = | = | = | ノッティンガムシャー | 诺丁汉郡 | 諾丁漢郡 | 노팅엄셔 | نوتينغهامشير | Ноттингемшир | = | = | नॉटिंघमशायर | =
- | 93 | Bedford | Bedfordshire | = | = | = | = | = | ベッドフォードシャー | 贝德福德郡 | 貝德福郡 | 베드퍼드셔 | بيدفوردشير | Бедфордшир | = | = | बेडफ़र्डशायर | =
- | 93 | Derby | Derbyshire | = | = | = | = | = | ダービーシャー | 德比郡 | 德比郡 | 더비셔 | ديربيشير | Дербишир | = | = | डर्बीशायर | =
- | 93 | Leicester | Leicestershire | = | = | = | = | = | レスターシャー | 莱斯特郡 | 萊斯特郡 | 레스터셔 | ليسترشير | Лестершир | = | = | लेस्टरशायर | =
- | 93 | Lincoln | Lincolnshire | = | = | = | = | = | リンカンシャー | 林肯郡 | 林肯郡 | 링컨셔 | لينكولنشير | Линкольншир | = | = | लिंकनशायर | =
- | 92 | Northampton | Northamptonshire | = | = | = | = | = | ノーサンプトンシャー | 北安普敦郡 | 北安普敦郡 | 노샘프턴셔 | نورثامبتونشير | Нортгемптоншир | = | = | नॉर्थैम्पटनशायर | =
- | 92 | Gloucester | Gloucestershire | = | = | = | = | = | グロスタシャー | 格洛斯特郡 | 格洛斯特郡 | 글로스터셔 | غلوسترشير | Глостершир | = | = | ग्लॉस्टरशायर | =
- | 92 | Durham | County Durham | Comté de Durham | Contea di Durham | = | Condado de Durham | Condado de Durham | ダラム州 | 达勒姆郡 | 達勒姆郡 | 더럼주 | مقاطعة دورهام | Графство Дарем | Durham Kontluğu | = | काउंटी डरहम | =
- | 90 | Hereford | Herefordshire | = | = | = | = | = | ヘレフォードシャー | 赫里福德郡 | 赫里福德郡 | 헤리퍼드셔 | هيريفوردشير | Херефордшир | = | = | हेरफ़र्डशायर | =
- | 90 | Hertford | Hertfordshire | = | = | = | = | = | ハートフォードシャー | 赫特福德郡 | 赫特福德郡 | 하트퍼드셔 | هيرتفوردشير | Хартфордшир | = | = | हर्टफ़र्डशायर | =
- | 90 | Stafford | Staffordshire | = | = | = | = | = | スタッフォードシャー | 斯塔福德郡 | 斯塔福郡 | 스태퍼드셔 | ستافوردشير | Стаффордшир | = | = | स्टैफ़र्डशायर | =
- | 90 | Warwick | Warwickshire | = | = | = | = | = | ウォリックシャー | 沃里克郡 | 沃里克郡 | 워릭셔 | وارويكشير | Уорикшир | = | = | वॉरिकशायर | =
- | 90 | Worcester | Worcestershire | = | = | = | = | = | ウスターシャー | 伍斯特郡 | 伍斯特郡 | 우스터셔 | ورسيسترشير | Вустершир | = | = | वूस्टरशायर | =
- | 85 | Liverpool | Merseyside | = | = | = | = | = | マージーサイド | 默西赛德郡 | 默西賽德郡 | 머지사이드 | ميرسيسايد | Мерсисайд | = | = | मर्सीसाइड | =
- | 80 | Birmingham | West Midlands | Midlands de l'Ouest | = | = | Midlands Occidentales | Midlands Ocidentais | ウェスト・ミッドランズ | 西米德兰兹郡 | 西密德蘭郡 | 웨스트미들랜즈 | ويست ميدلاندز | Уэст-Мидлендс | Batı Midlands | = | वेस्ट मिडलैंड्स | =
- | 80 | Lancaster | Lancashire | = | = | = | = | = | ランカシャー | 兰开夏郡 | 蘭開夏郡 | 랭커셔 | لانكشير | Ланкашир | = | = | लंकाशायर | =
- | 75 | Newcastle upon Tyne | Tyne and Wear | = | = | = | = | = | タイン・アンド・ウィア | 泰恩-威尔郡 | 泰恩-威爾郡 | 타인위어 | تاين ووير | Тайн-энд-Уир | = | = | टाइन एंड वियर | =
- | 75 | Chester | Cheshire | = | = | = | = | = | チェシャー | 柴郡 | 柴郡 | 체셔 | تشيشير | Чешир | = | = | चेशायर | =
- | 55 | Exeter | Devon | = | = | = | = | = | デヴォン | 德文郡 | 德文郡 | 데번 | ديفون | Девон | = | = | डेवन | =
- | 55 | Norwich | Norfolk | = | = | = | = | = | ノーフォーク | 诺福克郡 | 諾福克郡 | 노퍽 | نورفولك | Норфолк | = | = | नॉरफ़ॉक | =
- | 50 | Winchester | Hampshire | = | = | = | = | = | ハンプシャー | 汉普郡 | 漢普郡 | 햄프셔 | هامبشير | Хэмпшир | = | = | हैम्पशायर | =
- | 50 | Ipswich | Suffolk | = | = | = | = | = | サフォーク | 萨福克郡 | 薩福克郡 | 서퍽 | سوفولك | Саффолк | = | = | सफ़ोक | =
- | 50 | Shrewsbury | Shropshire | = | = | = | = | = | シュロップシャー | 什罗普郡 | 什羅普郡 | 슈롭셔 | شروبشير | Шропшир | = | = | श्रॉपशायर | =
- | 45 | Maidstone | Kent | = | = | = | = | = | ケント | 肯特郡 | 肯特郡 | 켄트 | كنت | Кент | = | = | केंट | =
- | 45 | Truro | Cornwall | Cornouailles | Cornovaglia | = | Cornualles | Cornualha | コーンウォール | 康沃尔郡 | 康瓦爾郡 | 콘월 | كورنوال | Корнуолл | = | = | कॉर्नवॉल | =
- | 45 | Chelmsford | Essex | = | = | = | = | = | エセックス | 埃塞克斯郡 | 艾塞克斯郡 | 에식스 | إسكس | Эссекс | = | = | एसेक्स | =
- | 45 | Dorchester | Dorset | = | = | = | = | = | ドーセット | 多塞特郡 | 多塞特郡 | 도싯 | دورست | Дорсет | = | = | डोर्सेट | =
- | 45 | Reading | Berkshire | = | = | = | = | = | バークシャー | 伯克郡 | 伯克郡 | 버크셔 | بيركشير | Беркшир | = | = | बर्कशायर | =
- | 45 | Carlisle | Cumbria | = | = | = | = | = | カンブリア | 坎布里亚郡 | 坎布里亞郡 | 컴브리아 | كمبريا | Камбрия | = | = | कम्ब्रिया | =
- | 40 | Taunton | Somerset | = | = | = | = | = | サマセット | 萨默塞特郡 | 薩默塞特郡 | 서머싯 | سومرست | Сомерсет | = | = | समरसेट | =
- | 40 | Guildford | Surrey | = | = | = | = | = | サリー | 萨里郡 | 薩里郡 | 서리 | ساري | Суррей | = | = | सरे | =
- | 40 | Chichester | West Sussex | Sussex de l'Ouest | = | = | Sussex del Oeste | Sussex Ocidental | ウェスト・サセックス | 西萨塞克斯郡 | 西薩塞克斯郡 | 웨스트서식스 | ساسكس الغربية | Западный Суссекс | Batı Sussex | = | वेस्ट ससेक्स | =
- | 40 | Aylesbury | Buckinghamshire | = | = | = | = | = | バッキンガムシャー | 白金汉郡 | 白金漢郡 | 버킹엄셔 | باكينغهامشير | Бакингемшир | = | = | बकिंघमशायर | =
- | 40 | Newport | Isle of Wight | Île de Wight | Isola di Wight | = | Isla de Wight | Ilha de Wight | ワイト島 | 怀特岛 | 懷特島 | 와이트섬 | جزيرة وايت | Остров Уайт | Wight Adası | Wight | आइल ऑफ़ वाइट | =
- | 35 | Lewes | East Sussex | Sussex de l'Est | = | = | Sussex del Este | Sussex Oriental | イースト・サセックス | 东萨塞克斯郡 | 東薩塞克斯郡 | 이스트서식스 | ساسكس الشرقية | Восточный Суссекс | Doğu Sussex | = | ईस्ट ससेक्स | =
- | 35 | Wakefield | West Yorkshire | Yorkshire de l'Ouest | = | = | Yorkshire del Oeste | Yorkshire Ocidental | ウェスト・ヨークシャー | 西约克郡 | 西約克郡 | 웨스트요크셔 | يوركشير الغربية | Западный Йоркшир | Batı Yorkshire | = | वेस्ट यॉर्कशायर | =
- | 30 | Northallerton | North Yorkshire | Yorkshire du Nord | = | = | Yorkshire del Norte | Yorkshire do Norte | ノース・ヨークシャー | 北约克郡 | 北約克郡 | 노스요크셔 | يوركشير الشمالية | Северный Йоркшир | Kuzey Yorkshire | = | नॉर्थ यॉर्कशायर | =
- | 30 | Barnsley | South Yorkshire | Yorkshire du Sud | = | = | Yorkshire del Sur | Yorkshire do Sul | サウス・ヨークシャー | 南约克郡 | 南約克郡 | 사우스요크셔 | يوركشير الجنوبية | Южный Йоркшир | Güney Yorkshire | = | साउथ यॉर्कशायर | =
- | 30 | Beverley | East Riding of Yorkshire | Yorkshire de l'Est | = | = | = | = | イースト・ライディング・オブ・ヨークシャー | 东约克郡 | 東約克郡 | 이스트라이딩오브요크셔 | إيست رايدينغ أوف يوركشير | Ист-Райдинг-оф-Йоркшир | = | = | ईस्ट राइडिंग ऑफ़ यॉर्कशायर | =
- | 30 | Alnwick | Northumberland | = | = | = | = | = | ノーサンバーランド | 诺森伯兰郡 | 諾森伯蘭郡 | 노섬벌랜드 | نورثمبرلاند | Нортумберленд | = | = | नॉर्थम्बरलैंड | =
- | 30 | Oakham | Rutland | = | = | = | = | = | ラトランド | 拉特兰郡 | 拉特蘭郡 | 러틀랜드 | روتلاند | Ратленд | = | = | रटलैंड | =
- | 30 | Trowbridge | Wiltshire | = | = | = | = | = | ウィルトシャー | 威尔特郡 | 威爾特郡 | 윌트셔 | ويلتشير | Уилтшир | = | = | विल्टशायर | =
# Scotland: council areas (Local Government etc. (Scotland) Act 1994) and their councils' seats
- | 95 | Aberdeen | Aberdeen City | Ville d'Aberdeen | Città di Aberdeen | = | Ciudad de Aberdeen | Cidade de Aberdeen | アバディーン市 | 阿伯丁市 | 亞伯丁市 | 애버딘시 | مدينة أبردين | Город Абердин | Aberdeen Şehri | = | एबरडीन सिटी | Lungsod ng Aberdeen
- | 90 | Aberdeen | Aberdeenshire | = | = | = | = | = | アバディーンシャー | 阿伯丁郡 | 亞伯丁郡 | 애버딘셔 | أبردينشير | Абердиншир | = | = | एबरडीनशायर | =
- | 30 | Forfar | Angus | = | = | = | = | = | アンガス | 安格斯 | 安格斯 | 앵거스 | أنجوس | Ангус | = | = | एंगस | =
- | 25 | Lochgilphead | Argyll and Bute | = | Argyll e Bute | = | Argyll y Bute | Argyll e Bute | アーガイル・アンド・ビュート | 阿盖尔-比特 | 阿蓋爾-比特 | 아가일 뷰트 | أرغيل وبوت | Аргайл-энд-Бьют | Argyll ve Bute | Argyll en Bute | आर्गिल एंड ब्यूट | Argyll at Bute
- | 30 | Alloa | Clackmannanshire | = | = | = | = | = | クラックマナンシャー | 克拉克曼南郡 | 克拉克曼南郡 | 클라크매넌셔 | كلاكمانانشير | Клакманнаншир | = | = | क्लैकमैननशायर | =
- | 90 | Dumfries | Dumfries and Galloway | = | Dumfries e Galloway | = | Dumfries y Galloway | Dumfries e Galloway | ダンフリーズ・アンド・ギャロウェー | 邓弗里斯-加洛韦 | 鄧弗里斯-加洛韋 | 덤프리스 갤러웨이 | دمفريز وغالاوي | Дамфрис-энд-Галловей | Dumfries ve Galloway | Dumfries en Galloway | डमफ्रीज़ एंड गैलोवे | Dumfries at Galloway
- | 95 | Dundee | Dundee City | Ville de Dundee | Città di Dundee | = | Ciudad de Dundee | Cidade de Dundee | ダンディー市 | 邓迪市 | 丹地市 | 던디시 | مدينة دندي | Город Данди | Dundee Şehri | = | डंडी सिटी | Lungsod ng Dundee
- | 30 | Kilmarnock | East Ayrshire | Ayrshire de l'Est | = | = | Ayrshire del Este | Ayrshire Oriental | イースト・エアシャー | 东艾尔郡 | 東艾爾郡 | 이스트에어셔 | أيرشاير الشرقية | Восточный Эршир | Doğu Ayrshire | = | ईस्ट आयरशायर | =
- | 25 | Kirkintilloch | East Dunbartonshire | Dunbartonshire de l'Est | = | = | Dunbartonshire del Este | Dunbartonshire Oriental | イースト・ダンバートンシャー | 东邓巴顿郡 | 東鄧巴頓郡 | 이스트던바턴셔 | دنبارتونشير الشرقية | Восточный Данбартоншир | Doğu Dunbartonshire | = | ईस्ट डनबर्टनशायर | =
- | 30 | Haddington | East Lothian | Lothian de l'Est | = | = | Lothian del Este | Lothian Oriental | イースト・ロージアン | 东洛锡安 | 東洛錫安 | 이스트로디언 | لوثيان الشرقية | Восточный Лотиан | Doğu Lothian | = | ईस्ट लोथियन | =
- | 20 | Giffnock | East Renfrewshire | Renfrewshire de l'Est | = | = | Renfrewshire del Este | Renfrewshire Oriental | イースト・レンフルーシャー | 东伦弗鲁郡 | 東倫弗魯郡 | 이스트렌프루셔 | رينفروشير الشرقية | Восточный Ренфрушир | Doğu Renfrewshire | = | ईस्ट रेनफ्रूशायर | =
- | 99 | Edinburgh | City of Edinburgh | Ville d'Édimbourg | Città di Edimburgo | = | Ciudad de Edimburgo | Cidade de Edimburgo | エディンバラ市 | 爱丁堡市 | 愛丁堡市 | 에든버러시 | مدينة إدنبرة | Город Эдинбург | Edinburgh Şehri | = | एडिनबर्ग सिटी | Lungsod ng Edinburgh
- | 99 | Falkirk | Falkirk | = | = | = | = | = | フォルカーク | 福尔柯克 | 福爾柯克 | 폴커크 | فالكيرك | Фолкерк | = | = | फ़ॉलकर्क | =
- | 30 | Glenrothes | Fife | = | = | = | = | = | ファイフ | 法夫 | 法夫 | 파이프 | فايف | Файф | = | = | फ़ाइफ़ | =
- | 99 | Glasgow | Glasgow City | Ville de Glasgow | Città di Glasgow | = | Ciudad de Glasgow | Cidade de Glasgow | グラスゴー市 | 格拉斯哥市 | 格拉斯哥市 | 글래스고시 | مدينة غلاسكو | Город Глазго | Glasgow Şehri | = | ग्लासगो सिटी | Lungsod ng Glasgow
- | 60 | Inverness | Highland | = | = | = | = | = | ハイランド | 高地 | 高地 | 하일랜드 | هايلاند | Хайленд | = | = | हाइलैंड | =
- | 35 | Greenock | Inverclyde | = | = | = | = | = | インヴァークライド | 因弗克莱德 | 因弗克萊德 | 인버클라이드 | إنفركلايد | Инверклайд | = | = | इनवरक्लाइड | =
- | 35 | Dalkeith | Midlothian | = | = | = | = | = | ミッドロージアン | 中洛锡安 | 中洛錫安 | 미들로디언 | ميدلوثيان | Мидлотиан | = | = | मिडलोथियन | =
- | 40 | Elgin | Moray | = | = | = | = | = | マリー | 马雷 | 馬雷 | 머리 | موراي | Мори | = | = | मोरे | =
- | 40 | Stornoway | Outer Hebrides | Hébrides extérieures | Ebridi Esterne | Äußere Hebriden | Hébridas Exteriores | Hébridas Exteriores | アウター・ヘブリディーズ | 外赫布里底群岛 | 外赫布里底群島 | 아우터헤브리디스 | هبريدس الخارجية | Внешние Гебриды | Dış Hebridler | Buiten-Hebriden | बाहरी हेब्रिडीज़ | =
- | 30 | Irvine | North Ayrshire | Ayrshire du Nord | = | = | Ayrshire del Norte | Ayrshire do Norte | ノース・エアシャー | 北艾尔郡 | 北艾爾郡 | 노스에어셔 | أيرشاير الشمالية | Северный Эршир | Kuzey Ayrshire | = | नॉर्थ आयरशायर | =
- | 30 | Motherwell | North Lanarkshire | Lanarkshire du Nord | = | = | Lanarkshire del Norte | Lanarkshire do Norte | ノース・ラナークシャー | 北拉纳克郡 | 北拉納克郡 | 노스래너크셔 | لاناركشير الشمالية | Северный Ланаркшир | Kuzey Lanarkshire | = | नॉर्थ लैनार्कशायर | =
- | 45 | Kirkwall | Orkney Islands | Orcades | Orcadi | Orkney | Orcadas | Órcadas | オークニー諸島 | 奥克尼群岛 | 奧克尼群島 | 오크니 제도 | جزر أوركني | Оркнейские острова | Orkney Adaları | Orkney-eilanden | ओर्कनी द्वीपसमूह | Kapuluang Orkney
- | 90 | Perth | Perth and Kinross | = | Perth e Kinross | = | Perth y Kinross | Perth e Kinross | パース・アンド・キンロス | 珀斯-金罗斯 | 珀斯-金羅斯 | 퍼스 킨로스 | بيرث وكينروس | Перт-энд-Кинросс | Perth ve Kinross | Perth en Kinross | पर्थ एंड किनरॉस | Perth at Kinross
- | 45 | Paisley | Renfrewshire | = | = | = | = | = | レンフルーシャー | 伦弗鲁郡 | 倫弗魯郡 | 렌프루셔 | رينفروشير | Ренфрушир | = | = | रेनफ्रूशायर | =
- | 20 | Newtown St Boswells | Scottish Borders | = | = | = | = | = | スコティッシュ・ボーダーズ | 苏格兰边区 | 蘇格蘭邊區 | 스코티시보더스 | الحدود الاسكتلندية | Скоттиш-Бордерс | = | = | स्कॉटिश बॉर्डर्स | =
- | 45 | Lerwick | Shetland Islands | Shetland | Shetland | Shetland | Shetland | Shetland | シェトランド諸島 | 设得兰群岛 | 昔德蘭群島 | 셰틀랜드 제도 | جزر شتلاند | Шетландские острова | Shetland Adaları | Shetlandeilanden | शेटलैंड द्वीपसमूह | Kapuluang Shetland
- | 40 | Ayr | South Ayrshire | Ayrshire du Sud | = | = | Ayrshire del Sur | Ayrshire do Sul | サウス・エアシャー | 南艾尔郡 | 南艾爾郡 | 사우스에어셔 | أيرشاير الجنوبية | Южный Эршир | Güney Ayrshire | = | साउथ आयरशायर | =
- | 40 | Hamilton | South Lanarkshire | Lanarkshire du Sud | = | = | Lanarkshire del Sur | Lanarkshire do Sul | サウス・ラナークシャー | 南拉纳克郡 | 南拉納克郡 | 사우스래너크셔 | لاناركشير الجنوبية | Южный Ланаркшир | Güney Lanarkshire | = | साउथ लैनार्कशायर | =
- | 99 | Stirling | Stirling | = | = | = | = | = | スターリング | 斯特灵 | 史特靈 | 스털링 | ستيرلينغ | Стерлинг | = | = | स्टर्लिंग | =
- | 35 | Dumbarton | West Dunbartonshire | Dunbartonshire de l'Ouest | = | = | Dunbartonshire del Oeste | Dunbartonshire Ocidental | ウェスト・ダンバートンシャー | 西邓巴顿郡 | 西鄧巴頓郡 | 웨스트던바턴셔 | دنبارتونشير الغربية | Западный Данбартоншир | Batı Dunbartonshire | = | वेस्ट डनबर्टनशायर | =
- | 35 | Livingston | West Lothian | Lothian de l'Ouest | = | = | Lothian del Oeste | Lothian Ocidental | ウェスト・ロージアン | 西洛锡安 | 西洛錫安 | 웨스트로디언 | لوثيان الغربية | Западный Лотиан | Batı Lothian | = | वेस्ट लोथियन | =
# Wales: principal areas (Local Government (Wales) Act 1994) and their councils' seats
- | 25 | Ebbw Vale | Blaenau Gwent | = | = | = | = | = | ブライナイ・グウェント | 布莱奈格温特 | 布萊奈格溫特 | 블라이나이궨트 | بليناو غوينت | Блайнай-Гвент | = | = | ब्लेनाउ ग्वेंट | =
- | 99 | Bridgend | Bridgend | = | = | = | = | = | ブリッジェンド | 布里真德 | 布里真德 | 브리젠드 | بريجند | Бридженд | = | = | ब्रिजेंड | =
- | 20 | Ystrad Mynach | Caerphilly | = | = | = | = | = | カーフィリー | 卡菲利 | 卡菲利 | 케어필리 | كيرفيلي | Кайрфилли | = | = | केरफ़िली | =
- | 99 | Cardiff | Cardiff | = | = | = | = | = | カーディフ | 加的夫 | 卡地夫 | 카디프 | كارديف | Кардифф | = | = | कार्डिफ़ | =
- | 93 | Carmarthen | Carmarthenshire | = | = | = | = | = | カーマーゼンシャー | 卡马森郡 | 卡馬森郡 | 카마던셔 | كارمارثنشير | Кармартеншир | = | = | कारमार्थनशायर | =
- | 25 | Aberaeron | Ceredigion | = | = | = | = | = | ケレディギオン | 锡尔迪金 | 錫爾迪金 | 케레디전 | كيريديجيون | Кередигион | = | = | केरेडिजियन | =
- | 30 | Colwyn Bay | Conwy | = | = | = | = | = | コンウィ | 康威 | 康威 | 콘위 | كونوي | Конуи | = | = | कॉनवी | =
- | 30 | Ruthin | Denbighshire | = | = | = | = | = | デンビーシャー | 登比郡 | 登比郡 | 덴비셔 | دنبيشير | Денбишир | = | = | डेनबिघशायर | =
- | 35 | Mold | Flintshire | = | = | = | = | = | フリントシャー | 弗林特郡 | 弗林特郡 | 플린트셔 | فلينتشير | Флинтшир | = | = | फ़्लिंटशायर | =
- | 40 | Caernarfon | Gwynedd | = | = | = | = | = | グウィネズ | 圭内斯 | 圭內斯 | 귀네드 | غوينيد | Гуинет | = | = | ग्विनेड | =
- | 30 | Llangefni | Isle of Anglesey | Anglesey | Anglesey | Anglesey | Anglesey | Anglesey | アングルシー島 | 安格尔西岛 | 安格爾西島 | 앵글시섬 | جزيرة أنغلسي | Англси | Anglesey | Anglesey | एंगलसी द्वीप | =
- | 99 | Merthyr Tydfil | Merthyr Tydfil | = | = | = | = | = | マーサー・ティドフィル | 梅瑟蒂德菲尔 | 梅瑟蒂德菲爾 | 머서티드빌 | ميرثير تيدفيل | Мертир-Тидвил | = | = | मर्थिर टिडफ़िल | =
- | 25 | Usk | Monmouthshire | = | = | = | = | = | モンマスシャー | 蒙茅斯郡 | 蒙茅斯郡 | 몬머스셔 | مونموثشير | Монмутшир | = | = | मॉनमाउथशायर | =
- | 85 | Port Talbot | Neath Port Talbot | = | = | = | = | = | ニース・ポート・タルボット | 尼思-塔尔伯特港 | 尼思-塔爾伯特港 | 니스포트탤벗 | نيث بورت تالبوت | Нит-Порт-Толбот | = | = | नीथ पोर्ट टैलबोट | =
- | 99 | Newport (Wales) | Newport (Wales) | Newport (pays de Galles) | Newport (Galles) | = | Newport (Gales) | Newport (País de Gales) | ウェールズのニューポート | 威尔士纽波特 | 威爾斯紐波特 | 웨일스 뉴포트 | نيوبورت ويلز | Ньюпорт (Уэльс) | Newport (Galler) | = | न्यूपोर्ट वेल्स | =
- | 35 | Haverfordwest | Pembrokeshire | = | = | = | = | = | ペンブルックシャー | 彭布罗克郡 | 彭布羅克郡 | 펨브룩셔 | بمبروكشير | Пембрукшир | = | = | पेम्ब्रोकशायर | =
- | 25 | Llandrindod Wells | Powys | = | = | = | = | = | ポウイス | 波伊斯 | 波伊斯 | 포이스 | باويز | Поуис | = | = | पॉविस | =
- | 15 | Clydach Vale | Rhondda Cynon Taf | = | = | = | = | = | ロンザ・カノン・タフ | 朗达卡农塔夫 | 朗達卡農塔夫 | 론다사이넌태프 | روندا كينون تاف | Ронта-Кинон-Таф | = | = | रोंडा साइनन टाफ | =
- | 99 | Swansea | Swansea | = | = | = | = | = | スウォンジー | 斯旺西 | 斯旺西 | 스완지 | سوانسي | Суонси | = | = | स्वानसी | =
- | 30 | Pontypool | Torfaen | = | = | = | = | = | トーフェン | 托芬 | 托芬 | 토르바인 | تورفاين | Торвайн | = | = | टॉरफ़ेन | =
- | 35 | Barry | Vale of Glamorgan | = | = | = | = | = | ヴェール・オブ・グラモーガン | 格拉摩根谷 | 格拉摩根谷 | 베일오브글러모건 | وادي غلامورغان | Вейл-оф-Гламорган | = | = | वेल ऑफ़ ग्लैमरगन | =
- | 99 | Wrexham | Wrexham | = | = | = | = | = | レクサム | 雷克瑟姆 | 雷克瑟姆 | 렉섬 | ريكسهام | Рексем | = | = | रेक्सहैम | =
# Northern Ireland: districts (Local Government Act (Northern Ireland) 2014) and their councils' seats
- | 90 | Antrim | Antrim and Newtownabbey | Antrim et Newtownabbey | Antrim e Newtownabbey | Antrim und Newtownabbey | Antrim y Newtownabbey | Antrim e Newtownabbey | アントリム・アンド・ニュータウンアビー | 安特里姆-纽敦阿比 | 安特里姆-紐敦阿比 | 앤트림 뉴타운애비 | أنتريم ونيوتاونآبي | Антрим-энд-Ньютаунабби | Antrim ve Newtownabbey | Antrim en Newtownabbey | एंट्रिम एंड न्यूटाउनएबी | Antrim at Newtownabbey
- | 35 | Bangor | Ards and North Down | = | Ards e North Down | = | Ards y North Down | Ards e North Down | アーズ・アンド・ノース・ダウン | 阿兹-北唐 | 阿茲-北唐 | 아즈 노스다운 | آردز ونورث داون | Ардс-энд-Норт-Даун | Ards ve North Down | Ards en North Down | आर्ड्स एंड नॉर्थ डाउन | Ards at North Down
- | 85 | Craigavon | Armagh City, Banbridge and Craigavon | Armagh, Banbridge et Craigavon | Armagh, Banbridge e Craigavon | Armagh, Banbridge und Craigavon | Armagh, Banbridge y Craigavon | Armagh, Banbridge e Craigavon | アーマー・バンブリッジ・クレイガヴォン | 阿马-班布里奇-克雷加文 | 阿馬-班布里奇-克雷加文 | 아마 밴브리지 크레이거번 | أرما وبانبريدج وكريغافون | Арма-Банбридж-Крейгавон | Armagh, Banbridge ve Craigavon | Armagh, Banbridge en Craigavon | आर्मा बैनब्रिज क्रेगावन | Armagh, Banbridge at Craigavon
- | 99 | Belfast | Belfast | = | = | = | = | = | ベルファスト | 贝尔法斯特 | 貝爾法斯特 | 벨파스트 | بلفاست | Белфаст | = | = | बेलफ़ास्ट | =
- | 35 | Coleraine | Causeway Coast and Glens | = | Causeway Coast e Glens | = | Causeway Coast y Glens | Causeway Coast e Glens | コーズウェー・コースト・アンド・グレンズ | 堤道海岸-峡谷 | 堤道海岸-峽谷 | 코즈웨이코스트 글런스 | كوزواي كوست وغلينز | Козуэй-Кост-энд-Гленс | Causeway Coast ve Glens | Causeway Coast en Glens | कॉज़वे कोस्ट एंड ग्लेन्स | Causeway Coast at Glens
- | 90 | Derry | Derry and Strabane | Derry et Strabane | Derry e Strabane | Derry und Strabane | Derry y Strabane | Derry e Strabane | デリー・アンド・ストラバン | 德里-斯特拉班 | 德里-斯特拉班 | 데리 스트라번 | ديري وسترابان | Дерри-энд-Страбан | Derry ve Strabane | Derry en Strabane | डेरी एंड स्ट्रैबेन | Derry at Strabane
- | 40 | Enniskillen | Fermanagh and Omagh | Fermanagh et Omagh | Fermanagh e Omagh | Fermanagh und Omagh | Fermanagh y Omagh | Fermanagh e Omagh | ファーマナ・アンド・オマー | 弗马纳-奥马 | 弗馬納-奧馬 | 퍼매나 오마 | فيرماناه وأوما | Фермана-энд-Ома | Fermanagh ve Omagh | Fermanagh en Omagh | फ़र्मनाह एंड ओमा | Fermanagh at Omagh
- | 90 | Lisburn | Lisburn and Castlereagh | Lisburn et Castlereagh | Lisburn e Castlereagh | Lisburn und Castlereagh | Lisburn y Castlereagh | Lisburn e Castlereagh | リスバーン・アンド・キャッスルレー | 利斯本-卡斯尔雷 | 利斯本-卡斯爾雷 | 리즈번 캐슬레이 | ليزبرن وكاسلري | Лисберн-энд-Каслри | Lisburn ve Castlereagh | Lisburn en Castlereagh | लिस्बर्न एंड कैसलरे | Lisburn at Castlereagh
- | 30 | Ballymena | Mid and East Antrim | = | = | = | = | = | ミッド・アンド・イースト・アントリム | 中东安特里姆 | 中東安特里姆 | 미드 이스트앤트림 | ميد وإيست أنتريم | Мид-энд-Ист-Антрим | = | = | मिड एंड ईस्ट एंट्रिम | Mid at East Antrim
- | 25 | Dungannon | Mid Ulster | = | = | = | = | = | ミッド・アルスター | 中阿尔斯特 | 中阿爾斯特 | 미드얼스터 | ميد ألستر | Мид-Ольстер | = | = | मिड अल्स्टर | =
- | 90 | Newry | Newry, Mourne and Down | Newry, Mourne et Down | Newry, Mourne e Down | Newry, Mourne und Down | Newry, Mourne y Down | Newry, Mourne e Down | ニューリー・モーン・アンド・ダウン | 纽里-莫恩-唐 | 紐里-莫恩-唐 | 뉴리 몬 다운 | نيوري ومورن وداون | Ньюри-Морн-Даун | Newry, Mourne ve Down | Newry, Mourne en Down | न्यूरी मॉर्न एंड डाउन | Newry, Mourne at Down
`,
  capitals: `
# GeoNames id | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
2643743 | London | Londres | Londra | = | Londres | Londres | ロンドン | 伦敦 | 倫敦 | 런던 | لندن | Лондон | Londra | Londen | लंदन | =
2643123 | Manchester | = | = | = | Mánchester | = | マンチェスター | 曼彻斯特 | 曼徹斯特 | 맨체스터 | مانشستر | Манчестер | = | = | मैनचेस्टर | =
2654675 | Bristol | = | = | = | = | = | ブリストル | 布里斯托尔 | 布里斯托 | 브리스톨 | بريستول | Бристоль | = | = | ब्रिस्टल | =
2653941 | Cambridge | = | = | = | = | = | ケンブリッジ | 剑桥 | 劍橋 | 케임브리지 | كامبريدج | Кембридж | = | = | कैम्ब्रिज | =
2640729 | Oxford | = | = | = | = | = | オックスフォード | 牛津 | 牛津 | 옥스퍼드 | أكسفورد | Оксфорд | = | = | ऑक्सफ़र्ड | =
2641170 | Nottingham | = | = | = | = | = | ノッティンガム | 诺丁汉 | 諾丁漢 | 노팅엄 | نوتينغهام | Ноттингем | = | = | नॉटिंघम | =
2656046 | Bedford | = | = | = | = | = | ベッドフォード | 贝德福德 | 貝德福 | 베드퍼드 | بيدفورد | Бедфорд | = | = | बेडफ़र्ड | =
2651347 | Derby | = | = | = | = | = | ダービー | 德比 | 德比 | 더비 | ديربي | Дерби | = | = | डर्बी | =
2644668 | Leicester | = | = | = | = | = | レスター | 莱斯特 | 萊斯特 | 레스터 | ليستر | Лестер | = | = | लेस्टर | =
2644487 | Lincoln | = | = | = | = | = | リンカーン | 林肯 | 林肯 | 링컨 | لينكولن | Линкольн | = | = | लिंकन | =
2641430 | Northampton | = | = | = | = | = | ノーサンプトン | 北安普敦 | 北安普敦 | 노샘프턴 | نورثامبتون | Нортгемптон | = | = | नॉर्थैम्पटन | =
2648404 | Gloucester | = | = | = | = | = | グロスター | 格洛斯特 | 格洛斯特 | 글로스터 | غلوستر | Глостер | = | = | ग्लॉस्टर | =
2650628 | Durham | = | = | = | = | = | ダラム | 达勒姆 | 達勒姆 | 더럼 | دورهام | Дарем | = | = | डरहम | =
2647074 | Hereford | = | = | = | = | = | ヘレフォード | 赫里福德 | 赫里福德 | 헤리퍼드 | هيريفورد | Херефорд | = | = | हेरफ़र्ड | =
2647044 | Hertford | = | = | = | = | = | ハートフォード | 赫特福德 | 赫特福德 | 하트퍼드 | هيرتفورد | Хартфорд | = | = | हर्टफ़र्ड | =
2637142 | Stafford | = | = | = | = | = | スタッフォード | 斯塔福德 | 斯塔福 | 스태퍼드 | ستافورد | Стаффорд | = | = | स्टैफ़र्ड | =
2634725 | Warwick | = | = | = | = | = | ウォリック | 沃里克 | 沃里克 | 워릭 | وارويك | Уорик | = | = | वॉरिक | =
2633563 | Worcester | = | = | = | = | = | ウスター | 伍斯特 | 伍斯特 | 우스터 | ورسستر | Вустер | = | = | वूस्टर | =
2644210 | Liverpool | = | = | = | = | = | リヴァプール | 利物浦 | 利物浦 | 리버풀 | ليفربول | Ливерпуль | = | = | लिवरपूल | =
2655603 | Birmingham | = | = | = | = | = | バーミンガム | 伯明翰 | 伯明罕 | 버밍엄 | برمنغهام | Бирмингем | = | = | बर्मिंघम | =
2644972 | Lancaster | = | = | = | = | = | ランカスター | 兰开斯特 | 蘭開斯特 | 랭커스터 | لانكستر | Ланкастер | = | = | लैंकेस्टर | =
2641673 | Newcastle upon Tyne | = | = | = | = | = | ニューカッスル・アポン・タイン | 泰恩河畔纽卡斯尔 | 新堡 | 뉴캐슬어폰타인 | نيوكاسل أبون تاين | Ньюкасл-апон-Тайн | = | = | न्यूकैसल अपॉन टाइन | =
2653228 | Chester | = | = | = | = | = | チェスター | 切斯特 | 切斯特 | 체스터 | تشيستر | Честер | = | = | चेस्टर | =
2649808 | Exeter | = | = | = | = | = | エクセター | 埃克塞特 | 艾希特 | 엑서터 | إكستر | Эксетер | = | = | एक्सेटर | =
2641181 | Norwich | = | = | = | = | = | ノリッジ | 诺里奇 | 諾里奇 | 노리치 | نورويتش | Норидж | = | = | नॉरिच | =
2633858 | Winchester | = | = | = | = | = | ウィンチェスター | 温彻斯特 | 溫徹斯特 | 윈체스터 | وينشستر | Винчестер | = | = | विंचेस्टर | =
2646057 | Ipswich | = | = | = | = | = | イプスウィッチ | 伊普斯威奇 | 伊普斯威奇 | 입스위치 | إبسويتش | Ипсуич | = | = | इप्सविच | =
2637891 | Shrewsbury | = | = | = | = | = | シュルーズベリー | 什鲁斯伯里 | 什魯斯伯里 | 슈루즈버리 | شروزبري | Шрусбери | = | = | श्रूज़बरी | =
2643179 | Maidstone | = | = | = | = | = | メードストン | 梅德斯通 | 梅德斯通 | 메이드스톤 | ميدستون | Мейдстон | = | = | मेडस्टोन | =
2635412 | Truro | = | = | = | = | = | トルーロ | 特鲁罗 | 特魯羅 | 트루로 | ترورو | Труро | = | = | ट्रूरो | =
2653266 | Chelmsford | = | = | = | = | = | チェルムズフォード | 切姆斯福德 | 切姆斯福德 | 첼름스퍼드 | تشيلمسفورد | Челмсфорд | = | = | चेम्सफ़र्ड | =
2651101 | Dorchester | = | = | = | = | = | ドーチェスター | 多切斯特 | 多切斯特 | 도체스터 | دورتشستر | Дорчестер | = | = | डोरचेस्टर | =
2639577 | Reading | = | = | = | = | = | レディング | 雷丁 | 雷丁 | 레딩 | ريدينغ | Рединг | = | = | रेडिंग | =
2653775 | Carlisle | = | = | = | = | = | カーライル | 卡莱尔 | 卡萊爾 | 칼라일 | كارلايل | Карлайл | = | = | कार्लाइल | =
2636177 | Taunton | = | = | = | = | = | トーントン | 汤顿 | 湯頓 | 톤턴 | تونتون | Тонтон | = | = | टॉन्टन | =
2647793 | Guildford | = | = | = | = | = | ギルフォード | 吉尔福德 | 吉爾福德 | 길퍼드 | غيلدفورد | Гилфорд | = | = | गिल्डफ़र्ड | =
2653192 | Chichester | = | = | = | = | = | チチェスター | 奇切斯特 | 奇切斯特 | 치체스터 | تشيتشستر | Чичестер | = | = | चिचेस्टर | =
2656719 | Aylesbury | = | = | = | = | = | エイルズベリー | 艾尔斯伯里 | 艾爾斯伯里 | 에일즈버리 | أيلزبري | Эйлсбери | = | = | एल्सबरी | =
2641599 | Newport | = | = | = | = | = | ニューポート | 纽波特 | 紐波特 | 뉴포트 | نيوبورت | Ньюпорт | = | = | न्यूपोर्ट | =
2644559 | Lewes | = | = | = | = | = | ルイス | 刘易斯 | 劉易斯 | 루이스 | لويس | Льюис | = | = | लुइस | =
2634910 | Wakefield | = | = | = | = | = | ウェイクフィールド | 韦克菲尔德 | 韋克菲爾德 | 웨이크필드 | ويكفيلد | Уэйкфилд | = | = | वेकफ़ील्ड | =
2641435 | Northallerton | = | = | = | = | = | ノーサラートン | 北阿勒顿 | 北阿勒頓 | 노샐러턴 | نورثالرتون | Норталлертон | = | = | नॉर्थएलर्टन | =
2656284 | Barnsley | = | = | = | = | = | バーンズリー | 巴恩斯利 | 巴恩斯利 | 반즐리 | بارنسلي | Барнсли | = | = | बार्न्सली | =
2655785 | Beverley | = | = | = | = | = | ベヴァリー | 贝弗利 | 貝弗利 | 베벌리 | بيفرلي | Беверли | = | = | बेवर्ली | =
2657438 | Alnwick | = | = | = | = | = | アニック | 阿尼克 | 阿尼克 | 애닉 | آنيك | Алник | = | = | एनिक | =
2641128 | Oakham | = | = | = | = | = | オーカム | 奥克姆 | 奧克姆 | 오컴 | أوكهام | Окем | = | = | ओकहम | =
2635427 | Trowbridge | = | = | = | = | = | トローブリッジ | 特罗布里奇 | 特羅布里奇 | 트로브리지 | تروبريدج | Троубридж | = | = | ट्रोब्रिज | =
2657832 | Aberdeen | = | = | = | = | = | アバディーン | 阿伯丁 | 亞伯丁 | 애버딘 | أبردين | Абердин | = | = | एबरडीन | =
2649207 | Forfar | = | = | = | = | = | フォーファー | 福弗尔 | 福弗爾 | 포퍼 | فورفار | Форфар | = | = | फ़ॉरफ़ार | =
2643825 | Lochgilphead | = | = | = | = | = | ロッホギルプヘッド | 洛赫吉尔普黑德 | 洛赫吉爾普黑德 | 로흐길프헤드 | لوخغيلفهيد | Лохгилпхед | = | = | लॉकगिलपहेड | =
2657471 | Alloa | = | = | = | = | = | アロア | 阿洛厄 | 阿洛厄 | 알로아 | ألوا | Аллоа | = | = | एलोआ | =
2650798 | Dumfries | = | = | = | = | = | ダンフリーズ | 邓弗里斯 | 鄧弗里斯 | 덤프리스 | دمفريز | Дамфрис | = | = | डमफ्रीज़ | =
2650752 | Dundee | = | = | = | = | = | ダンディー | 邓迪 | 丹地 | 던디 | دندي | Данди | = | = | डंडी | =
2645605 | Kilmarnock | = | = | = | = | = | キルマーノック | 基尔马诺克 | 基爾馬諾克 | 킬마녹 | كيلمارنوك | Килмарнок | = | = | किलमारनॉक | =
2645261 | Kirkintilloch | = | = | = | = | = | カーキンティロッホ | 柯金蒂洛赫 | 柯金蒂洛赫 | 커킨틸로크 | كيركنتيلوخ | Керкинтиллох | = | = | किर्किन्टिलॉक | =
2647686 | Haddington | = | = | = | = | = | ハディントン | 哈丁顿 | 哈丁頓 | 해딩턴 | هادينغتون | Хаддингтон | = | = | हैडिंगटन | =
2648683 | Giffnock | = | = | = | = | = | ギフノック | 吉夫诺克 | 吉夫諾克 | 기프녹 | غيفنوك | Гифнок | = | = | गिफ़नॉक | =
2650225 | Edinburgh | Édimbourg | Edimburgo | = | Edimburgo | Edimburgo | エディンバラ | 爱丁堡 | 愛丁堡 | 에든버러 | إدنبرة | Эдинбург | = | = | एडिनबर्ग | =
2649723 | Falkirk | = | = | = | = | = | フォルカーク | 福尔柯克 | 福爾柯克 | 폴커크 | فالكيرك | Фолкерк | = | = | फ़ॉलकर्क | =
2648438 | Glenrothes | = | = | = | = | = | グレンロセス | 格伦罗西斯 | 格倫羅西斯 | 글렌로시스 | غلينروثيس | Гленротс | = | = | ग्लेनरोथ्स | =
2648579 | Glasgow | = | = | = | = | = | グラスゴー | 格拉斯哥 | 格拉斯哥 | 글래스고 | غلاسكو | Глазго | = | = | ग्लासगो | =
2646088 | Inverness | = | = | = | = | = | インヴァネス | 因弗内斯 | 因弗內斯 | 인버네스 | إنفيرنيس | Инвернесс | = | = | इनवर्नेस | =
2647948 | Greenock | = | = | = | = | = | グリーノック | 格里诺克 | 格里諾克 | 그리녹 | غرينوك | Гринок | = | = | ग्रीनॉक | =
2651587 | Dalkeith | = | = | = | = | = | ダルキース | 达尔基斯 | 達爾基斯 | 달키스 | دالكيث | Далкит | = | = | डलकीथ | =
2650122 | Elgin | = | = | = | = | = | エルギン | 埃尔金 | 埃爾金 | 엘긴 | إلجين | Элгин | = | = | एल्गिन | =
2636790 | Stornoway | = | = | = | = | = | ストーノウェイ | 斯托诺韦 | 斯托諾韋 | 스토너웨이 | ستورنواي | Сторноуэй | = | = | स्टॉर्नोवे | =
2646032 | Irvine | = | = | = | = | = | アーヴァイン | 欧文 | 歐文 | 어바인 | إرفين | Ирвин | = | = | इरविन | =
2642135 | Motherwell | = | = | = | = | = | マザーウェル | 马瑟韦尔 | 馬瑟韋爾 | 마더웰 | مذرويل | Мотеруэлл | = | = | मदरवेल | =
2645198 | Kirkwall | = | = | = | = | = | カークウォール | 柯克沃尔 | 柯克沃爾 | 커크월 | كيركوول | Керкуолл | = | = | कर्कवॉल | =
2640358 | Perth | = | = | = | = | = | パース | 珀斯 | 珀斯 | 퍼스 | بيرث | Перт | = | = | पर्थ | =
2640677 | Paisley | = | = | = | = | = | ペイズリー | 佩斯利 | 佩斯利 | 페이즐리 | بيزلي | Пейсли | = | = | पेज़ली | =
2641513 | Newtown St Boswells | = | = | = | = | = | ニュータウン・セント・ボズウェルズ | 纽敦圣博斯韦尔斯 | 紐敦聖博斯韋爾斯 | 뉴타운세인트보즈웰스 | نيوتاون سانت بوزويلز | Ньютаун-Сент-Босуэллс | = | = | न्यूटाउन सेंट बॉसवेल्स | =
2644605 | Lerwick | = | = | = | = | = | ラーウィック | 勒威克 | 勒威克 | 러윅 | ليرويك | Леруик | = | = | लरविक | =
2656708 | Ayr | = | = | = | = | = | エア | 艾尔 | 艾爾 | 에어 | آير | Эр | = | = | एयर | =
2647570 | Hamilton | = | = | = | = | = | ハミルトン | 汉密尔顿 | 漢密爾頓 | 해밀턴 | هاميلتون | Гамильтон | = | = | हैमिल्टन | =
2636910 | Stirling | = | = | = | = | = | スターリング | 斯特灵 | 史特靈 | 스털링 | ستيرلينغ | Стерлинг | = | = | स्टर्लिंग | =
2650802 | Dumbarton | = | = | = | = | = | ダンバートン | 邓巴顿 | 鄧巴頓 | 덤바턴 | دمبارتون | Дамбартон | = | = | डम्बार्टन | =
2644204 | Livingston | = | = | = | = | = | リヴィングストン | 利文斯顿 | 利文斯頓 | 리빙스턴 | ليفينغستون | Ливингстон | = | = | लिविंगस्टन | =
2650285 | Ebbw Vale | = | = | = | = | = | エブ・ヴェール | 埃布韦尔 | 埃布韋爾 | 에브베일 | إيبو فيل | Эббу-Вейл | = | = | एब्बू वेल | =
2654755 | Bridgend | = | = | = | = | = | ブリッジェンド | 布里真德 | 布里真德 | 브리젠드 | بريجند | Бридженд | = | = | ब्रिजेंड | =
2633332 | Ystrad Mynach | = | = | = | = | = | アストラッド・マナック | 伊斯特拉德默纳克 | 伊斯特拉德默納克 | 어스트라드머낙 | إسترادميناك | Астрад-Мынах | = | = | इस्ट्राड मिनाक | =
2653822 | Cardiff | = | = | = | = | = | カーディフ | 加的夫 | 卡地夫 | 카디프 | كارديف | Кардифф | = | = | कार्डिफ़ | =
2653755 | Carmarthen | = | = | = | = | = | カーマーゼン | 卡马森 | 卡馬森 | 카마던 | كارمارثن | Кармартен | = | = | कारमार्थन | =
2657850 | Aberaeron | = | = | = | = | = | アベライロン | 阿伯雷伦 | 阿伯雷倫 | 애버라이런 | أبرايرون | Аберайрон | = | = | एबेरायरन | =
2652513 | Colwyn Bay | = | = | = | = | = | コルウィン・ベイ | 科尔温湾 | 科爾溫灣 | 콜윈베이 | كولوين باي | Колуин-Бей | = | = | कॉल्विन बे | =
2638925 | Ruthin | = | = | = | = | = | リシン | 里辛 | 里辛 | 리신 | روثين | Рутин | = | = | रुथिन | =
2642372 | Mold | = | = | = | = | = | モールド | 莫尔德 | 莫爾德 | 몰드 | مولد | Молд | = | = | मोल्ड | =
2654092 | Caernarfon | = | = | = | = | = | カーナーヴォン | 卡那封 | 卡那封 | 카나번 | كارنارفون | Карнарвон | = | = | कैर्नार्फ़ोन | =
2644037 | Llangefni | = | = | = | = | = | スランゲヴニ | 兰格夫尼 | 蘭格夫尼 | 흘랑게브니 | لانغيفني | Ллангевни | = | = | लैंगेवनी | =
2642705 | Merthyr Tydfil | = | = | = | = | = | マーサー・ティドフィル | 梅瑟蒂德菲尔 | 梅瑟蒂德菲爾 | 머서티드빌 | ميرثير تيدفيل | Мертир-Тидвил | = | = | मर्थिर टिडफ़िल | =
2635052 | Usk | = | = | = | = | = | アスク | 厄斯克 | 厄斯克 | 어스크 | أسك | Аск | = | = | उस्क | =
2639989 | Port Talbot | = | = | = | = | = | ポート・タルボット | 塔尔伯特港 | 塔爾伯特港 | 포트탤벗 | بورت تالبوت | Порт-Толбот | = | = | पोर्ट टैलबोट | =
2641598 | Newport (Wales) | Newport (pays de Galles) | Newport (Galles) | = | Newport (Gales) | Newport (País de Gales) | ウェールズのニューポート | 威尔士纽波特 | 威爾斯紐波特 | 웨일스 뉴포트 | نيوبورت ويلز | Ньюпорт (Уэльс) | Newport (Galler) | = | न्यूपोर्ट वेल्स | =
2647311 | Haverfordwest | = | = | = | = | = | ハヴァーフォードウェスト | 哈弗福德韦斯特 | 哈弗福德韋斯特 | 해버퍼드웨스트 | هافرفوردويست | Хаверфордуэст | = | = | हैवरफ़र्डवेस्ट | =
2644122 | Llandrindod Wells | = | = | = | = | = | スランドリンドッド・ウェルズ | 兰德林多德韦尔斯 | 蘭德林多德韋爾斯 | 흘란드린도드웰스 | لاندريندود ويلز | Лландриндод-Уэлс | = | = | लैंड्रिंडोड वेल्स | =
3345284 | Clydach Vale | = | = | = | = | = | クライダック・ヴェール | 克莱达克谷 | 克萊達克谷 | 클라이닥베일 | كلايداك فيل | Клидах-Вейл | = | = | क्लाइडैक वेल | =
2636432 | Swansea | = | = | = | = | = | スウォンジー | 斯旺西 | 斯旺西 | 스완지 | سوانسي | Суонси | = | = | स्वानसी | =
2640106 | Pontypool | = | = | = | = | = | ポンティプール | 庞蒂浦 | 龐蒂浦 | 폰티풀 | بونتيبول | Понтипул | = | = | पोंटीपूल | =
2656235 | Barry | = | = | = | = | = | バリー | 巴里 | 巴里 | 배리 | باري | Барри | = | = | बैरी | =
2633485 | Wrexham | = | = | = | = | = | レクサム | 雷克瑟姆 | 雷克瑟姆 | 렉섬 | ريكسهام | Рексем | = | = | रेक्सहैम | =
2657255 | Antrim | = | = | = | = | = | アントリム | 安特里姆 | 安特里姆 | 앤트림 | أنتريم | Антрим | = | = | एंट्रिम | =
2656396 | Bangor | = | = | = | = | = | バンガー | 班戈 | 班戈 | 뱅고어 | بانغور | Бангор | = | = | बैंगोर | =
3345440 | Craigavon | = | = | = | = | = | クレイガヴォン | 克雷加文 | 克雷加文 | 크레이거번 | كريغافون | Крейгавон | = | = | क्रेगावन | =
2655984 | Belfast | = | = | = | = | = | ベルファスト | 贝尔法斯特 | 貝爾法斯特 | 벨파스트 | بلفاست | Белфаст | = | = | बेलफ़ास्ट | =
2652586 | Coleraine | = | = | = | = | = | コールレーン | 科尔雷恩 | 科爾雷恩 | 콜레인 | كوليرين | Колрейн | = | = | कोलरेन | =
2643736 | Derry | = | = | = | = | = | デリー | 德里 | 德里 | 데리 | ديري | Дерри | = | = | डेरी | =
2649984 | Enniskillen | = | = | = | = | = | エニスキレン | 恩尼斯基林 | 恩尼斯基林 | 에니스킬런 | إنيسكيلين | Эннискиллен | = | = | एनिस्किलेन | =
2644411 | Lisburn | = | = | = | = | = | リスバーン | 利斯本 | 利斯本 | 리즈번 | ليزبرن | Лисберн | = | = | लिस्बर्न | =
2656490 | Ballymena | = | = | = | = | = | バリミーナ | 巴利米纳 | 巴利米納 | 밸리미나 | باليمينا | Баллимина | = | = | बैलीमीना | =
2650729 | Dungannon | = | = | = | = | = | ダンガノン | 邓甘嫩 | 鄧甘嫩 | 던개넌 | دونغانون | Данганнон | = | = | डनगैनन | =
2641581 | Newry | = | = | = | = | = | ニューリー | 纽里 | 紐里 | 뉴리 | نيوري | Ньюри | = | = | न्यूरी | =
`,
};
