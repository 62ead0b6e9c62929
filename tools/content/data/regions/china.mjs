// China: the 33 provincial-level divisions the People's Republic governs (22 provinces,
// 5 autonomous regions, 4 municipalities, 2 special administrative regions) and their capitals;
// Taiwan, which China lists as a province, is governed by the Republic of China and left out.
// Familiarity (1–100): see data/regions/README.md. "=" repeats the English text.
export default {
  country: "China",
  library: "ChinaRegionDataLibrary",
  kind: "provinces",
  // Hong Kong and Macau are drawn in the country's colour; Natural Earth draws Taiwan on its own.
  map: { zoom: 10, country: ["156", "344", "446"], projection: { meridian: 105, parallels: [25, 47] }, view: [73, 15, 136, 54] },
  divisions: `
# ISO 3166-2 | familiarity | capital | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
CN-BJ | 99 | Beijing | Beijing | Pékin | Pechino | Peking | Pekín | Pequim | 北京市 | 北京 | 北京 | 베이징시 | بكين | Пекин | Pekin | Peking | बीजिंग | =
CN-SH | 99 | Shanghai | Shanghai | = | = | = | Shanghái | Xangai | 上海市 | 上海 | 上海 | 상하이시 | شانغهاي | Шанхай | Şanghay | = | शंघाई | =
CN-HK | 98 | Hong Kong | Hong Kong | = | = | Hongkong | = | = | 香港 | 香港 | 香港 | 홍콩 | هونغ كونغ | Гонконг | = | Hongkong | हाँग काँग | =
CN-MO | 97 | Macau | Macau | Macao | Macao | = | Macao | = | マカオ | 澳门 | 澳門 | 마카오 | ماكاو | Макао | Makao | = | मकाऊ | =
CN-TJ | 97 | Tianjin | Tianjin | = | = | = | Tianjín | = | 天津市 | 天津 | 天津 | 톈진시 | تيانجين | Тяньцзинь | = | = | तियानजिन | =
CN-CQ | 97 | Chongqing | Chongqing | = | = | = | = | = | 重慶市 | 重庆 | 重慶 | 충칭시 | تشونغتشينغ | Чунцин | = | = | चोंगक़िंग | =
CN-XZ | 75 | Lhasa | Tibet | = | = | = | Tíbet | Tibete | チベット自治区 | 西藏 | 西藏 | 티베트 자치구 | التبت | Тибет | = | = | तिब्बत | =
CN-GD | 75 | Guangzhou | Guangdong | = | = | = | = | = | 広東省 | 广东 | 廣東 | 광둥성 | غوانغدونغ | Гуандун | = | = | ग्वांगडोंग | =
CN-SN | 70 | Xi'an | Shaanxi | = | = | = | = | = | 陝西省 | 陕西 | 陝西 | 섬서성 | شنشي | Шэньси | = | = | शाआनशी | =
CN-SC | 65 | Chengdu | Sichuan | = | = | = | = | = | 四川省 | 四川 | 四川 | 쓰촨성 | سيتشوان | Сычуань | Siçuan | = | सिचुआन | =
CN-JS | 65 | Nanjing | Jiangsu | = | = | = | = | = | 江蘇省 | 江苏 | 江蘇 | 장쑤성 | جيانغسو | Цзянсу | = | = | जियांगसु | =
CN-HB | 65 | Wuhan | Hubei | = | = | = | = | = | 湖北省 | 湖北 | 湖北 | 후베이성 | هوبي | Хубэй | = | = | हुबेई | =
CN-ZJ | 60 | Hangzhou | Zhejiang | = | = | = | = | = | 浙江省 | 浙江 | 浙江 | 저장성 | تشجيانغ | Чжэцзян | = | = | झेजियांग | =
CN-HL | 60 | Harbin | Heilongjiang | = | = | = | = | = | 黒竜江省 | 黑龙江 | 黑龍江 | 헤이룽장성 | هيلونغجيانغ | Хэйлунцзян | = | = | हेइलोंगजियांग | =
CN-XJ | 60 | Ürümqi | Xinjiang | = | = | = | Sinkiang | = | 新疆ウイグル自治区 | 新疆 | 新疆 | 신장 위구르 자치구 | شينجيانغ | Синьцзян | Sincan | = | शिंजियांग | =
CN-YN | 55 | Kunming | Yunnan | = | = | = | = | = | 雲南省 | 云南 | 雲南 | 윈난성 | يونان | Юньнань | = | = | युन्नान | =
CN-LN | 55 | Shenyang | Liaoning | = | = | = | = | = | 遼寧省 | 辽宁 | 遼寧 | 랴오닝성 | لياونينغ | Ляонин | = | = | लियाओनिंग | =
CN-HN | 55 | Changsha | Hunan | = | = | = | = | = | 湖南省 | 湖南 | 湖南 | 후난성 | هونان | Хунань | = | = | हुनान | =
CN-SD | 50 | Jinan | Shandong | = | = | = | = | = | 山東省 | 山东 | 山東 | 산둥성 | شاندونغ | Шаньдун | = | = | शानदोंग | =
CN-FJ | 50 | Fuzhou | Fujian | = | = | = | = | = | 福建省 | 福建 | 福建 | 푸젠성 | فوجيان | Фуцзянь | = | = | फ़ुजियान | =
CN-NM | 50 | Hohhot | Inner Mongolia | Mongolie-Intérieure | Mongolia Interna | Innere Mongolei | Mongolia Interior | Mongólia Interior | 内モンゴル自治区 | 内蒙古 | 內蒙古 | 내몽골 자치구 | منغوليا الداخلية | Внутренняя Монголия | İç Moğolistan | Binnen-Mongolië | भीतरी मंगोलिया | =
CN-JL | 50 | Changchun | Jilin | = | = | = | = | = | 吉林省 | 吉林 | 吉林 | 지린성 | جيلين | Цзилинь | = | = | जिलिन | =
CN-HI | 50 | Haikou | Hainan | = | = | = | = | = | 海南省 | 海南 | 海南 | 하이난성 | هاينان | Хайнань | = | = | हाइनान | =
CN-HA | 45 | Zhengzhou | Henan | = | = | = | = | = | 河南省 | 河南 | 河南 | 허난성 | خنان | Хэнань | = | = | हेनान | =
CN-GX | 45 | Nanning | Guangxi | = | = | = | = | = | 広西チワン族自治区 | 广西 | 廣西 | 광시 좡족 자치구 | قوانغشي | Гуанси | = | = | गुआंगशी | =
CN-GS | 45 | Lanzhou | Gansu | = | = | = | = | = | 甘粛省 | 甘肃 | 甘肅 | 간쑤성 | قانسو | Ганьсу | = | = | गांसु | =
CN-JX | 40 | Nanchang | Jiangxi | = | = | = | = | = | 江西省 | 江西 | 江西 | 장시성 | جيانغشي | Цзянси | = | = | जियांग्शी | =
CN-AH | 40 | Hefei | Anhui | = | = | = | = | = | 安徽省 | 安徽 | 安徽 | 안후이성 | آنهوي | Аньхой | = | = | आनहुई | =
CN-GZ | 40 | Guiyang | Guizhou | = | = | = | = | = | 貴州省 | 贵州 | 貴州 | 구이저우성 | قويتشو | Гуйчжоу | = | = | गुइझोऊ | =
CN-HE | 40 | Shijiazhuang | Hebei | = | = | = | = | = | 河北省 | 河北 | 河北 | 허베이성 | خبي | Хэбэй | = | = | हेबेई | =
CN-SX | 40 | Taiyuan | Shanxi | = | = | = | = | = | 山西省 | 山西 | 山西 | 산서성 | شانشي | Шаньси | = | = | शानशी | =
CN-QH | 35 | Xining | Qinghai | = | = | = | = | = | 青海省 | 青海 | 青海 | 칭하이성 | تشينغهاي | Цинхай | = | = | चिंगहाई | =
CN-NX | 35 | Yinchuan | Ningxia | = | = | = | = | = | 寧夏回族自治区 | 宁夏 | 寧夏 | 닝샤 후이족 자치구 | نينغشيا | Нинся | = | = | निंगशिया | =
`,
  capitals: `
# GeoNames id | en | fr | it | de | es | pt | ja | zh-CN | zh-TW | ko | ar | ru | tr | nl | hi | fil
1816670 | Beijing | Pékin | Pechino | Peking | Pekín | Pequim | 北京 | 北京 | 北京 | 베이징 | بكين | Пекин | Pekin | Peking | बीजिंग | =
1796236 | Shanghai | = | = | = | Shanghái | Xangai | 上海 | 上海 | 上海 | 상하이 | شانغهاي | Шанхай | Şanghay | = | शंघाई | =
1819729 | Hong Kong | = | = | Hongkong | = | = | 香港 | 香港 | 香港 | 홍콩 | هونغ كونغ | Гонконг | = | Hongkong | हाँग काँग | =
1821274 | Macau | Macao | Macao | = | Macao | = | マカオ | 澳门 | 澳門 | 마카오 | ماكاو | Макао | Makao | = | मकाऊ | =
1792947 | Tianjin | = | = | = | Tianjín | = | 天津 | 天津 | 天津 | 톈진 | تيانجين | Тяньцзинь | = | = | तियानजिन | =
1814906 | Chongqing | = | = | = | = | = | 重慶 | 重庆 | 重慶 | 충칭 | تشونغتشينغ | Чунцин | = | = | चोंगक़िंग | =
1280737 | Lhasa | Lhassa | = | = | = | Lassa | ラサ | 拉萨 | 拉薩 | 라싸 | لاسا | Лхаса | = | = | ल्हासा | =
1809858 | Guangzhou | Canton | Canton | = | Cantón | Cantão | 広州 | 广州 | 廣州 | 광저우 | قوانغتشو | Гуанчжоу | = | Kanton | ग्वांगझोउ | =
1790630 | Xi'an | = | = | = | = | Xian | 西安 | 西安 | 西安 | 시안 | شيان | Сиань | Şian | = | शीआन | =
1815286 | Chengdu | = | = | = | = | = | 成都 | 成都 | 成都 | 청두 | تشنغدو | Чэнду | = | = | चेंगदू | =
1799962 | Nanjing | Nankin | Nanchino | = | Nankín | Nanquim | 南京 | 南京 | 南京 | 난징 | نانجينغ | Нанкин | = | Nanking | नानजिंग | =
1791247 | Wuhan | = | = | = | = | = | 武漢 | 武汉 | 武漢 | 우한 | ووهان | Ухань | = | = | वुहान | =
1808926 | Hangzhou | = | = | = | = | = | 杭州 | 杭州 | 杭州 | 항저우 | هانغتشو | Ханчжоу | = | = | हांगझोउ | =
2037013 | Harbin | = | = | = | = | = | ハルビン | 哈尔滨 | 哈爾濱 | 하얼빈 | هاربين | Харбин | = | = | हार्बिन | =
1529102 | Ürümqi | = | Urumqi | = | Urumchi | Urumqi | ウルムチ | 乌鲁木齐 | 烏魯木齊 | 우루무치 | أورومتشي | Урумчи | Urumçi | = | उरुमची | Urumqi
1804651 | Kunming | = | = | = | = | = | 昆明 | 昆明 | 昆明 | 쿤밍 | كونمينغ | Куньмин | = | = | कुनमिंग | =
2034937 | Shenyang | = | = | = | = | = | 瀋陽 | 沈阳 | 瀋陽 | 선양 | شنيانغ | Шэньян | = | = | शेनयांग | =
1815577 | Changsha | = | = | = | = | = | 長沙 | 长沙 | 長沙 | 창사 | تشانغشا | Чанша | = | = | चांगशा | =
1805753 | Jinan | = | = | = | = | = | 済南 | 济南 | 濟南 | 지난 | جينان | Цзинань | = | = | जिनान | =
1810821 | Fuzhou | = | = | = | = | = | 福州 | 福州 | 福州 | 푸저우 | فوتشو | Фучжоу | = | = | फ़ूझोउ | =
2036892 | Hohhot | = | = | = | = | = | フフホト | 呼和浩特 | 呼和浩特 | 후허하오터 | هوهوت | Хух-Хото | = | = | होहोत | =
2038180 | Changchun | = | = | = | = | = | 長春 | 长春 | 長春 | 창춘 | تشانغتشون | Чанчунь | = | = | चांगचुन | =
1809078 | Haikou | = | = | = | = | = | 海口 | 海口 | 海口 | 하이커우 | هايكو | Хайкоу | = | = | हाइकोउ | =
1784658 | Zhengzhou | = | = | = | = | = | 鄭州 | 郑州 | 鄭州 | 정저우 | تشنغتشو | Чжэнчжоу | = | = | झेंगझोउ | =
1799869 | Nanning | = | = | = | = | = | 南寧 | 南宁 | 南寧 | 난닝 | نانينغ | Наньнин | = | = | नाननिंग | =
1804430 | Lanzhou | = | = | = | = | = | 蘭州 | 兰州 | 蘭州 | 란저우 | لانتشو | Ланьчжоу | = | = | लानझोउ | =
1800163 | Nanchang | = | = | = | = | = | 南昌 | 南昌 | 南昌 | 난창 | نانتشانغ | Наньчан | = | = | नानचांग | =
1808722 | Hefei | = | = | = | = | = | 合肥 | 合肥 | 合肥 | 허페이 | خفي | Хэфэй | = | = | हेफ़ेई | =
1809461 | Guiyang | = | = | = | = | = | 貴陽 | 贵阳 | 貴陽 | 구이양 | غوييانغ | Гуйян | = | = | गुईयांग | =
1795270 | Shijiazhuang | = | = | = | = | = | 石家荘 | 石家庄 | 石家莊 | 스자좡 | شيجياتشوانغ | Шицзячжуан | = | = | शीजियाझुआंग | =
1793511 | Taiyuan | = | = | = | = | = | 太原 | 太原 | 太原 | 타이위안 | تاييوان | Тайюань | = | = | ताइयुआन | =
1788852 | Xining | = | = | = | = | = | 西寧 | 西宁 | 西寧 | 시닝 | شينينغ | Синин | = | = | शीनिंग | =
1786657 | Yinchuan | = | = | = | = | = | 銀川 | 银川 | 銀川 | 인촨 | ينتشوان | Иньчуань | = | = | यिनचुआन | =
`,
};
