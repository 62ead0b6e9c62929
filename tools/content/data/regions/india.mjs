// India: the 28 states and 8 union territories and their capitals (seats of government).
// Familiarity (1–100): see data/regions/README.md. "=" repeats the English text.
export default {
  country: "India",
  library: "IndiaRegionDataLibrary",
  kind: "states and union territories",
  map: { zoom: 8, country: ["356"], projection: { meridian: 80, parallels: [12, 28] }, view: [68, 6, 98, 37.5] },
  divisions: `
# ISO 3166-2 | familiarity | capital | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
IN-DL | 97 | New Delhi | Delhi | = | = | = | = | Deli | デリー首都圏 | 德里 | 德里 | 델리 | دلهي | Дели | = | = | दिल्ली | =
IN-CH | 95 | Chandigarh | Chandigarh | = | = | = | = | = | チャンディーガル連邦直轄領 | 昌迪加尔 | 昌迪加爾 | 찬디가르 | شانديغار | Чандигарх | = | = | चंडीगढ़ | =
IN-PY | 95 | Puducherry | Puducherry | Pondichéry | = | = | = | = | ポンディシェリ連邦直轄領 | 本地治里 | 本地治里 | 푸두체리 | بودوتشيري | Пудучерри | = | = | पुदुच्चेरी | =
IN-MH | 85 | Mumbai | Maharashtra | = | = | = | = | = | マハーラーシュトラ州 | 马哈拉施特拉邦 | 馬哈拉施特拉邦 | 마하라슈트라주 | ماهاراشترا | Махараштра | = | = | महाराष्ट्र | =
IN-WB | 85 | Kolkata | West Bengal | Bengale-Occidental | Bengala Occidentale | Westbengalen | Bengala Occidental | Bengala Ocidental | 西ベンガル州 | 西孟加拉邦 | 西孟加拉邦 | 서벵골주 | البنغال الغربية | Западная Бенгалия | Batı Bengal | West-Bengalen | पश्चिम बंगाल | =
IN-TN | 80 | Chennai | Tamil Nadu | = | = | = | = | Tâmil Nadu | タミル・ナードゥ州 | 泰米尔纳德邦 | 泰米爾納德邦 | 타밀나두주 | تاميل نادو | Тамилнад | = | = | तमिलनाडु | =
IN-KA | 80 | Bengaluru | Karnataka | = | = | = | = | Karnataka | カルナータカ州 | 卡纳塔克邦 | 卡納塔克邦 | 카르나타카주 | كارناتاكا | Карнатака | = | = | कर्नाटक | =
IN-TG | 80 | Hyderabad | Telangana | = | = | = | = | = | テランガーナ州 | 特伦甘纳邦 | 特倫甘納邦 | 텔랑가나주 | تيلانغانا | Телангана | = | = | तेलंगाना | =
IN-RJ | 75 | Jaipur | Rajasthan | = | = | = | Rajastán | Rajastão | ラージャスターン州 | 拉贾斯坦邦 | 拉賈斯坦邦 | 라자스탄주 | راجستان | Раджастхан | Racastan | = | राजस्थान | =
IN-DH | 70 | Daman | Dadra and Nagar Haveli and Daman and Diu | Dadra-et-Nagar-Haveli-et-Daman-et-Diu | Dadra e Nagar Haveli e Daman e Diu | Dadra und Nagar Haveli und Daman und Diu | Dadra y Nagar Haveli y Damán y Diu | Dadrá e Nagar-Aveli e Damão e Diu | ダードラー及びナガル・ハヴェーリー及びダマン・ディーウ連邦直轄領 | 达德拉-纳加尔哈维利和达曼-第乌 | 達德拉-納加爾哈維利和達曼-第烏 | 다드라나가르하벨리 다만디우 | دادرا وناغار هافيلي ودامان وديو | Дадра и Нагар-Хавели и Даман и Диу | Dadra ve Nagar Haveli ve Daman ve Diu | Dadra en Nagar Haveli en Daman en Diu | दादरा और नगर हवेली और दमन और दीव | Dadra at Nagar Haveli at Daman at Diu
IN-UP | 60 | Lucknow | Uttar Pradesh | = | = | = | = | = | ウッタル・プラデーシュ州 | 北方邦 | 北方邦 | 우타르프라데시주 | أتر برديش | Уттар-Прадеш | = | = | उत्तर प्रदेश | =
IN-PB | 60 | Chandigarh | Punjab | Pendjab | = | = | Punyab | = | パンジャーブ州 | 旁遮普邦 | 旁遮普邦 | 펀자브주 | البنجاب | Пенджаб | Pencap | = | पंजाब | =
IN-JK | 60 | Srinagar | Jammu and Kashmir | Jammu-et-Cachemire | Jammu e Kashmir | Jammu und Kashmir | Jammu y Cachemira | Jammu e Caxemira | ジャンムー・カシミール連邦直轄領 | 查谟-克什米尔 | 查謨-克什米爾 | 잠무 카슈미르 | جامو وكشمير | Джамму и Кашмир | Jammu ve Keşmir | Jammu en Kasjmir | जम्मू और कश्मीर | Jammu at Kashmir
IN-GA | 55 | Panaji | Goa | = | = | = | = | = | ゴア州 | 果阿邦 | 果亞邦 | 고아주 | غوا | Гоа | = | = | गोवा | =
IN-BR | 55 | Patna | Bihar | = | = | = | = | = | ビハール州 | 比哈尔邦 | 比哈爾邦 | 비하르주 | بيهار | Бихар | = | = | बिहार | =
IN-MP | 55 | Bhopal | Madhya Pradesh | = | = | = | = | = | マディヤ・プラデーシュ州 | 中央邦 | 中央邦 | 마디아프라데시주 | مادهيا برديش | Мадхья-Прадеш | = | = | मध्य प्रदेश | =
IN-HR | 55 | Chandigarh | Haryana | = | = | = | = | = | ハリヤーナー州 | 哈里亚纳邦 | 哈里亞納邦 | 하리아나주 | هاريانا | Харьяна | = | = | हरियाणा | =
IN-HP | 55 | Shimla | Himachal Pradesh | = | = | = | = | = | ヒマーチャル・プラデーシュ州 | 喜马偕尔邦 | 喜馬偕爾邦 | 히마찰프라데시주 | هيماجل برديش | Химачал-Прадеш | = | = | हिमाचल प्रदेश | =
IN-KL | 50 | Thiruvananthapuram | Kerala | = | = | = | = | Querala | ケーララ州 | 喀拉拉邦 | 喀拉拉邦 | 케랄라주 | كيرالا | Керала | = | = | केरल | =
IN-LA | 50 | Leh | Ladakh | = | = | = | = | = | ラダック連邦直轄領 | 拉达克 | 拉達克 | 라다크 | لداخ | Ладакх | = | = | लद्दाख | =
IN-UK | 45 | Dehradun | Uttarakhand | = | = | = | = | = | ウッタラーカンド州 | 北阿坎德邦 | 北阿坎德邦 | 우타라칸드주 | أوتاراخند | Уттаракханд | = | = | उत्तराखण्ड | =
IN-OD | 45 | Bhubaneswar | Odisha | = | = | = | = | = | オディシャ州 | 奥迪沙邦 | 奧迪沙邦 | 오디샤주 | أوديشا | Одиша | = | = | ओडिशा | =
IN-SK | 45 | Gangtok | Sikkim | = | = | = | = | = | シッキム州 | 锡金邦 | 錫金邦 | 시킴주 | سيكيم | Сикким | = | = | सिक्किम | =
IN-JH | 45 | Ranchi | Jharkhand | = | = | = | = | = | ジャールカンド州 | 贾坎德邦 | 賈坎德邦 | 자르칸드주 | جهارخاند | Джаркханд | = | = | झारखण्ड | =
IN-GJ | 45 | Gandhinagar | Gujarat | = | = | = | = | Guzerate | グジャラート州 | 古吉拉特邦 | 古吉拉特邦 | 구자라트주 | غوجارات | Гуджарат | Gucerat | = | गुजरात | =
IN-AS | 40 | Dispur | Assam | = | = | = | = | Assão | アッサム州 | 阿萨姆邦 | 阿薩姆邦 | 아삼주 | آسام | Ассам | = | = | असम | =
IN-CT | 40 | Raipur | Chhattisgarh | = | = | = | = | = | チャッティースガル州 | 恰蒂斯加尔邦 | 恰蒂斯加爾邦 | 차티스가르주 | تشاتيسغار | Чхаттисгарх | = | = | छत्तीसगढ़ | =
IN-MN | 40 | Imphal | Manipur | = | = | = | = | = | マニプル州 | 曼尼普尔邦 | 曼尼普爾邦 | 마니푸르주 | مانيبور | Манипур | = | = | मणिपुर | =
IN-ML | 40 | Shillong | Meghalaya | = | = | = | = | = | メーガーラヤ州 | 梅加拉亚邦 | 梅加拉亞邦 | 메갈라야주 | ميغالايا | Мегхалая | = | = | मेघालय | =
IN-NL | 35 | Kohima | Nagaland | = | = | = | = | = | ナガランド州 | 那加兰邦 | 那加蘭邦 | 나갈랜드주 | ناغالاند | Нагаленд | = | = | नागालैण्ड | =
IN-AR | 30 | Itanagar | Arunachal Pradesh | = | = | = | = | = | アルナーチャル・プラデーシュ州 | 阿鲁纳恰尔邦 | 阿魯納恰爾邦 | 아루나찰프라데시주 | أروناجل برديش | Аруначал-Прадеш | = | = | अरुणाचल प्रदेश | =
IN-MZ | 30 | Aizawl | Mizoram | = | = | = | = | = | ミゾラム州 | 米佐拉姆邦 | 米佐拉姆邦 | 미조람주 | ميزورام | Мизорам | = | = | मिज़ोरम | =
IN-TR | 30 | Agartala | Tripura | = | = | = | = | = | トリプラ州 | 特里普拉邦 | 特里普拉邦 | 트리푸라주 | تريبورا | Трипура | = | = | त्रिपुरा | =
IN-AP | 25 | Amaravati | Andhra Pradesh | = | = | = | = | = | アーンドラ・プラデーシュ州 | 安得拉邦 | 安得拉邦 | 안드라프라데시주 | أندرا برديش | Андхра-Прадеш | = | = | आंध्र प्रदेश | =
IN-LD | 25 | Kavaratti | Lakshadweep | = | = | = | Laquedivas | Laquedivas | ラクシャドウィープ連邦直轄領 | 拉克沙群岛 | 拉克沙群島 | 락샤드위프 | لاكشادويب | Лакшадвип | = | = | लक्षद्वीप | =
IN-AN | 20 | Sri Vijaya Puram | Andaman and Nicobar Islands | Îles Andaman-et-Nicobar | Isole Andamane e Nicobare | Andamanen und Nikobaren | Islas Andamán y Nicobar | Ilhas Andamão e Nicobar | アンダマン・ニコバル諸島 | 安达曼-尼科巴群岛 | 安達曼-尼科巴群島 | 안다만 니코바르 제도 | جزر أندمان ونيكوبار | Андаманские и Никобарские острова | Andaman ve Nikobar Adaları | Andamanen en Nicobaren | अंडमान और निकोबार द्वीपसमूह | Kapuluang Andaman at Nicobar
`,
  capitals: `
# GeoNames id (or latitude,longitude) | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
1261481 | New Delhi | = | Nuova Delhi | Neu-Delhi | Nueva Delhi | Nova Deli | ニューデリー | 新德里 | 新德里 | 뉴델리 | دلهي الجديدة | Нью-Дели | Yeni Delhi | = | नई दिल्ली | Bagong Delhi
1274746 | Chandigarh | = | = | = | = | = | チャンディーガル | 昌迪加尔 | 昌迪加爾 | 찬디가르 | شانديغار | Чандигарх | = | = | चंडीगढ़ | =
1259425 | Puducherry | Pondichéry | = | = | = | = | ポンディシェリ | 本地治里 | 本地治里 | 푸두체리 | بودوتشيري | Пудучерри | = | = | पुदुच्चेरी | =
1275339 | Mumbai | Bombay | = | = | Bombay | = | ムンバイ | 孟买 | 孟買 | 뭄바이 | مومباي | Мумбаи | = | = | मुंबई | =
1275004 | Kolkata | Calcutta | Calcutta | = | Calcuta | Calcutá | コルカタ | 加尔各答 | 加爾各答 | 콜카타 | كولكاتا | Калькутта | Kalküta | Calcutta | कोलकाता | =
1264527 | Chennai | = | = | = | = | = | チェンナイ | 金奈 | 清奈 | 첸나이 | تشيناي | Ченнаи | = | = | चेन्नई | =
1277333 | Bengaluru | Bangalore | Bangalore | = | Bangalore | Bangalore | ベンガルール | 班加罗尔 | 班加羅爾 | 벵갈루루 | بنغالور | Бангалор | Bangalore | Bangalore | बेंगलुरु | =
1269843 | Hyderabad | = | = | = | = | = | ハイデラバード | 海得拉巴 | 海德拉巴 | 하이데라바드 | حيدر أباد | Хайдарабад | Haydarabad | = | हैदराबाद | =
1269515 | Jaipur | = | = | = | = | = | ジャイプル | 斋浦尔 | 齋浦爾 | 자이푸르 | جايبور | Джайпур | = | = | जयपुर | =
1273618 | Daman | = | = | = | Damán | Damão | ダマン | 达曼 | 達曼 | 다만 | دامان | Даман | = | = | दमन | =
1264733 | Lucknow | = | = | = | = | = | ラクナウ | 勒克瑙 | 勒克瑙 | 러크나우 | لكناو | Лакхнау | = | = | लखनऊ | =
1255634 | Srinagar | = | = | = | = | = | シュリーナガル | 斯利那加 | 斯利那加 | 스리나가르 | سريناغار | Сринагар | = | = | श्रीनगर | =
1260607 | Panaji | = | = | = | = | Pangim | パナジ | 帕纳吉 | 帕納吉 | 파나지 | باناجي | Панаджи | = | = | पणजी | =
1260086 | Patna | = | = | = | = | = | パトナ | 巴特那 | 巴特那 | 파트나 | باتنا | Патна | = | = | पटना | =
1275841 | Bhopal | = | = | = | = | = | ボーパール | 博帕尔 | 博帕爾 | 보팔 | بوبال | Бхопал | = | = | भोपाल | =
1256237 | Shimla | = | = | = | = | = | シムラー | 西姆拉 | 西姆拉 | 심라 | شيملا | Шимла | = | = | शिमला | =
1254163 | Thiruvananthapuram | = | = | = | = | = | ティルヴァナンタプラム | 特里凡得琅 | 特里凡得琅 | 티루바난타푸람 | ثيروفانانثابورام | Тируванантапурам | = | = | तिरुवनन्तपुरम | =
1264976 | Leh | = | = | = | = | = | レー | 列城 | 列城 | 레 | ليه | Лех | = | = | लेह | =
1273313 | Dehradun | = | = | = | = | = | デヘラードゥーン | 德拉敦 | 德拉敦 | 데라둔 | دهرادون | Дехрадун | = | = | देहरादून | =
1275817 | Bhubaneswar | = | = | = | = | = | ブバネーシュワル | 布巴内斯瓦尔 | 布巴內斯瓦爾 | 부바네스와르 | بوبانسوار | Бхубанешвар | = | = | भुवनेश्वर | =
1271631 | Gangtok | = | = | = | = | = | ガントク | 甘托克 | 甘托克 | 강토크 | غانغتوك | Гангток | = | = | गंगटोक | =
1258526 | Ranchi | = | = | = | = | = | ラーンチー | 兰契 | 蘭契 | 란치 | رانشي | Ранчи | = | = | राँची | =
1271715 | Gandhinagar | = | = | = | = | = | ガンディーナガル | 甘地讷格尔 | 甘地訥格爾 | 간디나가르 | غانديناغار | Гандинагар | = | = | गांधीनगर | =
1272508 | Dispur | = | = | = | = | = | ディスプル | 迪斯布尔 | 迪斯布爾 | 디스푸르 | ديسبور | Диспур | = | = | दिसपुर | =
1258980 | Raipur | = | = | = | = | = | ラーイプル | 赖布尔 | 賴布爾 | 라이푸르 | رايبور | Райпур | = | = | रायपुर | =
1269771 | Imphal | = | = | = | = | = | インパール | 因帕尔 | 因帕爾 | 임팔 | إمفال | Импхал | = | = | इम्फाल | =
1256523 | Shillong | = | = | = | = | = | シロン | 西隆 | 西隆 | 실롱 | شيلونغ | Шиллонг | = | = | शिलांग | =
1266366 | Kohima | = | = | = | = | = | コヒマ | 科希马 | 科希馬 | 코히마 | كوهيما | Кохима | = | = | कोहिमा | =
1269655 | Itanagar | = | = | = | = | = | イタナガル | 伊塔那噶 | 伊塔那噶 | 이타나가르 | إيتاناغار | Итанагар | = | = | ईटानगर | =
1279186 | Aizawl | = | = | = | = | = | アイゾール | 艾藻尔 | 艾藻爾 | 아이자울 | أيزول | Айзол | = | = | आइज़ोल | =
1279290 | Agartala | = | = | = | = | = | アガルタラ | 阿加尔塔拉 | 阿加爾塔拉 | 아가르탈라 | أغارتالا | Агартала | = | = | अगरतला | =
16.515,80.516 | Amaravati | = | = | = | = | = | アマラーヴァティ | 阿马拉瓦蒂 | 阿馬拉瓦蒂 | 아마라바티 | أمارافاتي | Амаравати | = | = | अमरावती | =
1267390 | Kavaratti | = | = | = | = | = | カヴァラッティ | 卡瓦拉蒂 | 卡瓦拉蒂 | 카바라티 | كافاراتي | Каваратти | = | = | कवरत्ती | =
1259385 | Sri Vijaya Puram | = | = | = | = | = | スリ・ヴィジャヤ・プラム | 斯里维贾亚布勒姆 | 斯里維賈亞布勒姆 | 스리비자야푸람 | سري فيجايا بورام | Шри-Виджая-Пурам | = | = | श्री विजय पुरम | =
`,
  variants: `
# region: or capital: English name | language file | text
capital:Mumbai | pt-PT | Bombaim
`,
};
