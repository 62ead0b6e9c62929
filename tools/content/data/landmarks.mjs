// The landmark table, written by hand: one record per landmark with its key (the row key is
// "Landmark_" + key), the country it stands in (the bare name of a country key of the country
// table), whether it is natural or built, its rating and its name in all 21 language files.
//
// rating: how widely the landmark is known to players around the world, 1 to 100:
//   90–100 recognised almost everywhere, by name and by sight;
//   75–89  known to most adults from school, news and films;
//   50–74  known to people with some interest in travel or geography;
//   25–49  famous in its own part of the world, known abroad mainly to travellers;
//   1–24   little known outside its own country.
// Rows are stored from the highest rating to the lowest, equal ratings in key order.
//
// Names: the language's established name where it has one, the usual transliteration in
// Japanese, Chinese (Taiwanese usage in zh-TW), Korean, Arabic, Russian and Hindi, and the local
// name otherwise. Text keys: "en" = en-GB, en-US, en-AU; "fr" = fr-FR, fr-CA; "es" = es-ES, es
// (Latin American); "pt" = pt-BR, pt-PT; a comma list names several files.
// Landmarks whose usual names contain their country or its adjective in many languages (the
// Great Wall, the Panama Canal, Great Zimbabwe) are left out: the name would give the answer.
// So are landmarks on a border (Niagara, Iguazu and Victoria Falls, Everest, the Matterhorn).

export const LANDMARKS = [
  {
    key: "EiffelTower", country: "France", kind: "built", rating: 100,
    name: {
      en: "Eiffel Tower", fr: "Tour Eiffel", it: "Torre Eiffel", de: "Eiffelturm", es: "Torre Eiffel",
      pt: "Torre Eiffel", ja: "エッフェル塔", "zh-CN": "埃菲尔铁塔", "zh-TW": "艾菲爾鐵塔", ko: "에펠탑",
      ar: "برج إيفل", ru: "Эйфелева башня", tr: "Eyfel Kulesi", nl: "Eiffeltoren", hi: "एफ़िल टावर",
      fil: "Tore Eiffel",
    },
  },
  {
    key: "StatueOfLiberty", country: "UnitedStates", kind: "built", rating: 98,
    name: {
      en: "Statue of Liberty", fr: "Statue de la Liberté", it: "Statua della Libertà", de: "Freiheitsstatue",
      es: "Estatua de la Libertad", pt: "Estátua da Liberdade", ja: "自由の女神像", "zh-CN": "自由女神像",
      "zh-TW": "自由女神像", ko: "자유의 여신상", ar: "تمثال الحرية", ru: "Статуя Свободы",
      tr: "Özgürlük Heykeli", nl: "Vrijheidsbeeld", hi: "स्टैच्यू ऑफ़ लिबर्टी", fil: "Estatwa ng Kalayaan",
    },
  },
  {
    key: "TajMahal", country: "India", kind: "built", rating: 97,
    name: {
      en: "Taj Mahal", fr: "Taj Mahal", it: "Taj Mahal", de: "Taj Mahal", es: "Taj Mahal", pt: "Taj Mahal",
      ja: "タージ・マハル", "zh-CN": "泰姬陵", "zh-TW": "泰姬瑪哈陵", ko: "타지마할", ar: "تاج محل",
      ru: "Тадж-Махал", tr: "Tac Mahal", nl: "Taj Mahal", hi: "ताजमहल", fil: "Taj Mahal",
    },
  },
  {
    key: "PyramidsOfGiza", country: "Egypt", kind: "built", rating: 97,
    name: {
      en: "Pyramids of Giza", fr: "Pyramides de Gizeh", it: "Piramidi di Giza", de: "Pyramiden von Gizeh",
      es: "Pirámides de Guiza", pt: "Pirâmides de Gizé", ja: "ギザのピラミッド", "zh-CN": "吉萨金字塔",
      "zh-TW": "吉薩金字塔", ko: "기자의 피라미드", ar: "أهرامات الجيزة", ru: "Пирамиды Гизы",
      tr: "Gize Piramitleri", nl: "Piramides van Gizeh", hi: "गीज़ा के पिरामिड", fil: "Mga Piramide ng Giza",
    },
  },
  {
    key: "Colosseum", country: "Italy", kind: "built", rating: 95,
    name: {
      en: "Colosseum", fr: "Colisée", it: "Colosseo", de: "Kolosseum", es: "Coliseo", pt: "Coliseu",
      ja: "コロッセオ", "zh-CN": "罗马斗兽场", "zh-TW": "羅馬競技場", ko: "콜로세움", ar: "الكولوسيوم",
      ru: "Колизей", tr: "Kolezyum", nl: "Colosseum", hi: "कोलोसियम", fil: "Koliseo",
    },
  },
  {
    key: "BigBen", country: "UnitedKingdom", kind: "built", rating: 94,
    name: {
      en: "Big Ben", fr: "Big Ben", it: "Big Ben", de: "Big Ben", es: "Big Ben", pt: "Big Ben",
      ja: "ビッグ・ベン", "zh-CN": "大本钟", "zh-TW": "大笨鐘", ko: "빅 벤", ar: "ساعة بيغ بن",
      ru: "Биг-Бен", tr: "Big Ben", nl: "Big Ben", hi: "बिग बेन", fil: "Big Ben",
    },
  },
  {
    key: "SydneyOperaHouse", country: "Australia", kind: "built", rating: 94,
    name: {
      en: "Sydney Opera House", fr: "Opéra de Sydney", it: "Teatro dell'Opera di Sydney", de: "Opernhaus Sydney",
      es: "Ópera de Sídney", pt: "Ópera de Sydney", ja: "シドニー・オペラハウス", "zh-CN": "悉尼歌剧院",
      "zh-TW": "雪梨歌劇院", ko: "시드니 오페라 하우스", ar: "دار أوبرا سيدني", ru: "Сиднейский оперный театр",
      tr: "Sidney Opera Binası", nl: "Sydney Opera House", hi: "सिडनी ओपेरा हाउस", fil: "Sydney Opera House",
    },
  },
  {
    key: "ChristTheRedeemer", country: "Brazil", kind: "built", rating: 93,
    name: {
      en: "Christ the Redeemer", fr: "Christ Rédempteur", it: "Cristo Redentore", de: "Cristo Redentor",
      es: "Cristo Redentor", pt: "Cristo Redentor", ja: "コルコバードのキリスト像", "zh-CN": "救世基督像",
      "zh-TW": "救世基督像", ko: "구세주 그리스도상", ar: "تمثال المسيح الفادي", ru: "Статуя Христа-Искупителя",
      tr: "Kurtarıcı İsa Heykeli", nl: "Christus de Verlosser", hi: "क्राइस्ट द रिडीमर", fil: "Cristo Redentor",
    },
  },
  {
    key: "MachuPicchu", country: "Peru", kind: "built", rating: 92,
    name: {
      en: "Machu Picchu", fr: "Machu Picchu", it: "Machu Picchu", de: "Machu Picchu", es: "Machu Picchu",
      pt: "Machu Picchu", ja: "マチュ・ピチュ", "zh-CN": "马丘比丘", "zh-TW": "馬丘比丘", ko: "마추픽추",
      ar: "ماتشو بيتشو", ru: "Мачу-Пикчу", tr: "Machu Picchu", nl: "Machu Picchu", hi: "माचू पिच्चू",
      fil: "Machu Picchu",
    },
  },
  {
    key: "LeaningTowerOfPisa", country: "Italy", kind: "built", rating: 92,
    name: {
      en: "Leaning Tower of Pisa", fr: "Tour de Pise", it: "Torre di Pisa", de: "Schiefer Turm von Pisa",
      es: "Torre de Pisa", pt: "Torre de Pisa", ja: "ピサの斜塔", "zh-CN": "比萨斜塔", "zh-TW": "比薩斜塔",
      ko: "피사의 사탑", ar: "برج بيزا المائل", ru: "Пизанская башня", tr: "Pisa Kulesi",
      nl: "Scheve Toren van Pisa", hi: "पीसा की झुकी मीनार", fil: "Nakahilig na Tore ng Pisa",
    },
  },
  {
    key: "MountFuji", country: "Japan", kind: "natural", rating: 91,
    name: {
      en: "Mount Fuji", fr: "Mont Fuji", it: "Monte Fuji", de: "Fuji", es: "Monte Fuji", pt: "Monte Fuji",
      ja: "富士山", "zh-CN": "富士山", "zh-TW": "富士山", ko: "후지산", ar: "جبل فوجي", ru: "Фудзияма",
      tr: "Fuji Dağı", nl: "Fuji", hi: "फ़ूजी पर्वत", fil: "Bundok Fuji",
    },
  },
  {
    key: "GrandCanyon", country: "UnitedStates", kind: "natural", rating: 90,
    name: {
      en: "Grand Canyon", fr: "Grand Canyon", it: "Grand Canyon", de: "Grand Canyon", es: "Gran Cañón",
      pt: "Grand Canyon", ja: "グランド・キャニオン", "zh-CN": "科罗拉多大峡谷", "zh-TW": "大峽谷",
      ko: "그랜드캐니언", ar: "جراند كانيون", ru: "Гранд-Каньон", tr: "Büyük Kanyon", nl: "Grand Canyon",
      hi: "ग्रैंड कैन्यन", fil: "Grand Canyon",
    },
  },
  {
    key: "AcropolisOfAthens", country: "Greece", kind: "built", rating: 88,
    name: {
      en: "Acropolis of Athens", fr: "Acropole d'Athènes", it: "Acropoli di Atene", de: "Akropolis von Athen",
      es: "Acrópolis de Atenas", pt: "Acrópole de Atenas", ja: "アテネのアクロポリス", "zh-CN": "雅典卫城",
      "zh-TW": "雅典衛城", ko: "아테네의 아크로폴리스", ar: "أكروبوليس أثينا", ru: "Афинский Акрополь",
      tr: "Atina Akropolisi", nl: "Akropolis van Athene", hi: "एथेंस का एक्रोपोलिस", fil: "Akropolis ng Atenas",
    },
  },
  {
    key: "GoldenGateBridge", country: "UnitedStates", kind: "built", rating: 88,
    name: {
      en: "Golden Gate Bridge", fr: "Pont du Golden Gate", it: "Ponte Golden Gate", de: "Golden Gate Bridge",
      es: "Puente Golden Gate", pt: "Ponte Golden Gate", ja: "ゴールデン・ゲート・ブリッジ", "zh-CN": "金门大桥",
      "zh-TW": "金門大橋", ko: "금문교", ar: "جسر البوابة الذهبية", ru: "Мост Золотые Ворота",
      tr: "Golden Gate Köprüsü", nl: "Golden Gate Bridge", hi: "गोल्डन गेट ब्रिज", fil: "Tulay ng Golden Gate",
    },
  },
  {
    key: "SagradaFamilia", country: "Spain", kind: "built", rating: 87,
    name: {
      en: "Sagrada Família", fr: "Sagrada Família", it: "Sagrada Família", de: "Sagrada Família",
      es: "Sagrada Familia", pt: "Sagrada Família", ja: "サグラダ・ファミリア", "zh-CN": "圣家堂", "zh-TW": "聖家堂",
      ko: "사그라다 파밀리아", ar: "كنيسة العائلة المقدسة", ru: "Саграда Фамилия", tr: "Sagrada Família",
      nl: "Sagrada Família", hi: "साग्रादा फ़ामीलिया", fil: "Sagrada Família",
    },
  },
  {
    key: "Stonehenge", country: "UnitedKingdom", kind: "built", rating: 86,
    name: {
      en: "Stonehenge", fr: "Stonehenge", it: "Stonehenge", de: "Stonehenge", es: "Stonehenge", pt: "Stonehenge",
      ja: "ストーンヘンジ", "zh-CN": "巨石阵", "zh-TW": "巨石陣", ko: "스톤헨지", ar: "ستونهنج",
      ru: "Стоунхендж", tr: "Stonehenge", nl: "Stonehenge", hi: "स्टोनहेंज", fil: "Stonehenge",
    },
  },
  {
    key: "ForbiddenCity", country: "China", kind: "built", rating: 86,
    name: {
      en: "Forbidden City", fr: "Cité interdite", it: "Città Proibita", de: "Verbotene Stadt",
      es: "Ciudad Prohibida", pt: "Cidade Proibida", ja: "紫禁城", "zh-CN": "故宫", "zh-TW": "紫禁城",
      ko: "자금성", ar: "المدينة المحرمة", ru: "Запретный город", tr: "Yasak Şehir", nl: "Verboden Stad",
      hi: "फ़ॉरबिडन सिटी", fil: "Ipinagbabawal na Lungsod",
    },
  },
  {
    key: "BurjKhalifa", country: "UnitedArabEmirates", kind: "built", rating: 85,
    name: {
      en: "Burj Khalifa", fr: "Burj Khalifa", it: "Burj Khalifa", de: "Burj Khalifa", es: "Burj Khalifa",
      pt: "Burj Khalifa", ja: "ブルジュ・ハリファ", "zh-CN": "哈利法塔", "zh-TW": "哈里發塔", ko: "부르즈 할리파",
      ar: "برج خليفة", ru: "Бурдж-Халифа", tr: "Burç Halife", nl: "Burj Khalifa", hi: "बुर्ज ख़लीफ़ा",
      fil: "Burj Khalifa",
    },
  },
  {
    key: "AngkorWat", country: "Cambodia", kind: "built", rating: 84,
    name: {
      en: "Angkor Wat", fr: "Angkor Vat", it: "Angkor Wat", de: "Angkor Wat", es: "Angkor Wat", pt: "Angkor Wat",
      ja: "アンコール・ワット", "zh-CN": "吴哥窟", "zh-TW": "吳哥窟", ko: "앙코르 와트", ar: "أنغكور وات",
      ru: "Ангкор-Ват", tr: "Angkor Wat", nl: "Angkor Wat", hi: "अंगकोर वाट", fil: "Angkor Wat",
    },
  },
  {
    key: "SaintBasilsCathedral", country: "Russia", kind: "built", rating: 84,
    name: {
      "en-GB,en-AU": "St Basil's Cathedral", "en-US": "St. Basil's Cathedral", fr: "Cathédrale Saint-Basile",
      it: "Cattedrale di San Basilio", de: "Basilius-Kathedrale", es: "Catedral de San Basilio",
      pt: "Catedral de São Basílio", ja: "聖ワシリイ大聖堂", "zh-CN": "圣瓦西里大教堂", "zh-TW": "聖瓦西里大教堂",
      ko: "성 바실리 대성당", ar: "كاتدرائية القديس باسيل", ru: "Храм Василия Блаженного",
      tr: "Aziz Vasil Katedrali", nl: "Basiliuskathedraal", hi: "सेंट बेसिल कैथेड्रल", fil: "Katedral ni San Basilio",
    },
  },
  {
    key: "Petra", country: "Jordan", kind: "built", rating: 83,
    name: {
      en: "Petra", fr: "Pétra", it: "Petra", de: "Petra", es: "Petra", pt: "Petra", ja: "ペトラ",
      "zh-CN": "佩特拉", "zh-TW": "佩特拉", ko: "페트라", ar: "البتراء", ru: "Петра", tr: "Petra", nl: "Petra",
      hi: "पेट्रा", fil: "Petra",
    },
  },
  {
    key: "GreatBarrierReef", country: "Australia", kind: "natural", rating: 83,
    name: {
      en: "Great Barrier Reef", fr: "Grande Barrière de corail", it: "Grande barriera corallina",
      de: "Great Barrier Reef", es: "Gran Barrera de Coral", pt: "Grande Barreira de Coral",
      ja: "グレート・バリア・リーフ", "zh-CN": "大堡礁", "zh-TW": "大堡礁", ko: "그레이트 배리어 리프",
      ar: "الحاجز المرجاني العظيم", ru: "Большой Барьерный риф", tr: "Büyük Set Resifi", nl: "Groot Barrièrerif",
      hi: "ग्रेट बैरियर रीफ़", fil: "Great Barrier Reef",
    },
  },
  {
    key: "MountKilimanjaro", country: "Tanzania", kind: "natural", rating: 82,
    name: {
      en: "Mount Kilimanjaro", fr: "Kilimandjaro", it: "Kilimangiaro", de: "Kilimandscharo", es: "Kilimanjaro",
      "pt-BR": "Monte Kilimanjaro", "pt-PT": "Quilimanjaro", ja: "キリマンジャロ山", "zh-CN": "乞力马扎罗山",
      "zh-TW": "吉力馬札羅山", ko: "킬리만자로산", ar: "جبل كليمنجارو", ru: "Килиманджаро",
      tr: "Kilimanjaro Dağı", nl: "Kilimanjaro", hi: "किलिमंजारो पर्वत", fil: "Bundok Kilimanjaro",
    },
  },
  {
    key: "BrandenburgGate", country: "Germany", kind: "built", rating: 82,
    name: {
      en: "Brandenburg Gate", fr: "Porte de Brandebourg", it: "Porta di Brandeburgo", de: "Brandenburger Tor",
      es: "Puerta de Brandeburgo", "pt-BR": "Portão de Brandemburgo", "pt-PT": "Porta de Brandemburgo",
      ja: "ブランデンブルク門", "zh-CN": "勃兰登堡门", "zh-TW": "布蘭登堡門", ko: "브란덴부르크 문",
      ar: "بوابة براندنبورغ", ru: "Бранденбургские ворота", tr: "Brandenburg Kapısı", nl: "Brandenburger Tor",
      hi: "ब्रांडेनबर्ग गेट", fil: "Tarangkahang Brandenburg",
    },
  },
  {
    key: "NotreDameDeParis", country: "France", kind: "built", rating: 81,
    name: {
      en: "Notre-Dame de Paris", fr: "Notre-Dame de Paris", it: "Cattedrale di Notre-Dame",
      de: "Notre-Dame de Paris", es: "Catedral de Notre Dame", pt: "Catedral de Notre-Dame",
      ja: "ノートルダム大聖堂", "zh-CN": "巴黎圣母院", "zh-TW": "巴黎聖母院", ko: "노트르담 대성당",
      ar: "كاتدرائية نوتردام", ru: "Собор Парижской Богоматери", tr: "Notre-Dame Katedrali",
      nl: "Notre-Dame van Parijs", hi: "नोत्र-दाम कैथेड्रल", fil: "Katedral ng Notre-Dame",
    },
  },
  {
    key: "ChichenItza", country: "Mexico", kind: "built", rating: 80,
    name: {
      en: "Chichén Itzá", fr: "Chichén Itzá", it: "Chichén Itzá", de: "Chichén Itzá", es: "Chichén Itzá",
      pt: "Chichén Itzá", ja: "チチェン・イッツァ", "zh-CN": "奇琴伊察", "zh-TW": "奇琴伊察", ko: "치첸이트사",
      ar: "تشيتشن إيتزا", ru: "Чичен-Ица", tr: "Chichén Itzá", nl: "Chichén Itzá", hi: "चिचेन इत्ज़ा",
      fil: "Chichén Itzá",
    },
  },
  {
    key: "MountRushmore", country: "UnitedStates", kind: "built", rating: 80,
    name: {
      en: "Mount Rushmore", fr: "Mont Rushmore", it: "Monte Rushmore", de: "Mount Rushmore",
      es: "Monte Rushmore", pt: "Monte Rushmore", ja: "ラシュモア山", "zh-CN": "拉什莫尔山", "zh-TW": "拉什莫爾山",
      ko: "러시모어산", ar: "جبل رشمور", ru: "Гора Рашмор", tr: "Rushmore Dağı", nl: "Mount Rushmore",
      hi: "माउंट रशमोर", fil: "Bundok Rushmore",
    },
  },
  {
    key: "HagiaSophia", country: "Turkey", kind: "built", rating: 80,
    name: {
      en: "Hagia Sophia", fr: "Sainte-Sophie", it: "Santa Sofia", de: "Hagia Sophia", es: "Santa Sofía",
      pt: "Santa Sofia", ja: "アヤソフィア", "zh-CN": "圣索菲亚大教堂", "zh-TW": "聖索菲亞大教堂",
      ko: "아야 소피아", ar: "آيا صوفيا", ru: "Айя-София", tr: "Ayasofya", nl: "Hagia Sophia",
      hi: "हागिया सोफ़िया", fil: "Hagia Sophia",
    },
  },
  {
    key: "SaintPetersBasilica", country: "VaticanCity", kind: "built", rating: 80,
    name: {
      "en-GB,en-AU": "St Peter's Basilica", "en-US": "St. Peter's Basilica", fr: "Basilique Saint-Pierre",
      it: "Basilica di San Pietro", de: "Petersdom", es: "Basílica de San Pedro", pt: "Basílica de São Pedro",
      ja: "サン・ピエトロ大聖堂", "zh-CN": "圣彼得大教堂", "zh-TW": "聖伯多祿大殿", ko: "성 베드로 대성당",
      ar: "كاتدرائية القديس بطرس", ru: "Собор Святого Петра", tr: "Aziz Petrus Bazilikası",
      nl: "Sint-Pietersbasiliek", hi: "सेंट पीटर्स बासिलिका", fil: "Basilika ni San Pedro",
    },
  },
  {
    key: "NeuschwansteinCastle", country: "Germany", kind: "built", rating: 79,
    name: {
      en: "Neuschwanstein Castle", fr: "Château de Neuschwanstein", it: "Castello di Neuschwanstein",
      de: "Schloss Neuschwanstein", es: "Castillo de Neuschwanstein", pt: "Castelo de Neuschwanstein",
      ja: "ノイシュヴァンシュタイン城", "zh-CN": "新天鹅堡", "zh-TW": "新天鵝堡", ko: "노이슈반슈타인성",
      ar: "قلعة نويشفانشتاين", ru: "Замок Нойшванштайн", tr: "Neuschwanstein Şatosu", nl: "Slot Neuschwanstein",
      hi: "नॉयश्वानश्टाइन महल", fil: "Kastilyo ng Neuschwanstein",
    },
  },
  {
    key: "Alhambra", country: "Spain", kind: "built", rating: 78,
    name: {
      en: "Alhambra", fr: "Alhambra", it: "Alhambra", de: "Alhambra", es: "Alhambra", pt: "Alhambra",
      ja: "アルハンブラ宮殿", "zh-CN": "阿尔罕布拉宫", "zh-TW": "阿罕布拉宮", ko: "알람브라 궁전",
      ar: "قصر الحمراء", ru: "Альгамбра", tr: "Elhamra Sarayı", nl: "Alhambra", hi: "अलहम्ब्रा",
      fil: "Alhambra",
    },
  },
  {
    key: "TerracottaArmy", country: "China", kind: "built", rating: 78,
    name: {
      en: "Terracotta Army", fr: "Armée de terre cuite", it: "Esercito di terracotta", de: "Terrakotta-Armee",
      es: "Guerreros de terracota", pt: "Exército de Terracota", ja: "兵馬俑", "zh-CN": "兵马俑",
      "zh-TW": "兵馬俑", ko: "병마용", ar: "جيش التيراكوتا", ru: "Терракотовая армия", tr: "Terakota Ordusu",
      nl: "Terracottaleger", hi: "टेराकोटा सेना", fil: "Hukbong Terakota",
    },
  },
  {
    key: "Uluru", country: "Australia", kind: "natural", rating: 78,
    name: {
      en: "Uluru", fr: "Uluru", it: "Uluru", de: "Uluru", es: "Uluru", pt: "Uluru", ja: "ウルル",
      "zh-CN": "乌鲁鲁", "zh-TW": "烏魯魯", ko: "울루루", ar: "أولورو", ru: "Улуру", tr: "Uluru", nl: "Uluru",
      hi: "उलुरु", fil: "Uluru",
    },
  },
  {
    key: "TowerBridge", country: "UnitedKingdom", kind: "built", rating: 78,
    name: {
      en: "Tower Bridge", fr: "Tower Bridge", it: "Tower Bridge", de: "Tower Bridge", es: "Puente de la Torre",
      pt: "Tower Bridge", ja: "タワーブリッジ", "zh-CN": "伦敦塔桥", "zh-TW": "倫敦塔橋", ko: "타워 브리지",
      ar: "جسر البرج", ru: "Тауэрский мост", tr: "Tower Köprüsü", nl: "Tower Bridge", hi: "टावर ब्रिज",
      fil: "Tower Bridge",
    },
  },
  {
    key: "MoaiOfEasterIsland", country: "Chile", kind: "built", rating: 76,
    name: {
      en: "Moai of Easter Island", fr: "Moaï de l'île de Pâques", it: "Moai dell'Isola di Pasqua",
      de: "Moai der Osterinsel", "es-ES": "Moáis de la Isla de Pascua", es: "Moáis de Isla de Pascua",
      pt: "Moais da Ilha de Páscoa", ja: "イースター島のモアイ", "zh-CN": "复活节岛石像", "zh-TW": "復活節島摩艾石像",
      ko: "이스터섬의 모아이", ar: "تماثيل مواي في جزيرة القيامة", ru: "Моаи острова Пасхи",
      tr: "Paskalya Adası Moai Heykelleri", nl: "Moai van Paaseiland", hi: "ईस्टर द्वीप की मोआई मूर्तियाँ",
      fil: "Mga Moai ng Pulo ng Paskuwa",
    },
  },
  {
    key: "PalaceOfVersailles", country: "France", kind: "built", rating: 76,
    name: {
      en: "Palace of Versailles", fr: "Château de Versailles", it: "Reggia di Versailles", de: "Schloss Versailles",
      es: "Palacio de Versalles", pt: "Palácio de Versalhes", ja: "ヴェルサイユ宮殿", "zh-CN": "凡尔赛宫",
      "zh-TW": "凡爾賽宮", ko: "베르사유 궁전", ar: "قصر فرساي", ru: "Версальский дворец", tr: "Versay Sarayı",
      nl: "Paleis van Versailles", hi: "वर्साय का महल", fil: "Palasyo ng Versailles",
    },
  },
  {
    key: "CapitolBuilding", country: "UnitedStates", kind: "built", rating: 75,
    name: {
      en: "Capitol Building", fr: "Capitole de Washington", it: "Campidoglio di Washington",
      de: "Kapitol in Washington", es: "Capitolio de Washington", pt: "Capitólio de Washington",
      ja: "ワシントンの連邦議会議事堂", "zh-CN": "华盛顿国会大厦", "zh-TW": "華盛頓國會大廈",
      ko: "워싱턴 국회의사당", ar: "مبنى الكابيتول", ru: "Капитолий", tr: "Capitol Binası", nl: "Capitool",
      hi: "कैपिटल भवन", fil: "Kapitolyo sa Washington",
    },
  },
  {
    key: "CNTower", country: "Canada", kind: "built", rating: 72,
    name: {
      en: "CN Tower", fr: "Tour CN", it: "CN Tower", de: "CN Tower", es: "Torre CN", pt: "Torre CN",
      ja: "CNタワー", "zh-CN": "多伦多电视塔", "zh-TW": "多倫多電視塔", ko: "CN 타워", ar: "برج سي إن",
      ru: "Си-Эн Тауэр", tr: "CN Kulesi", nl: "CN Tower", hi: "सीएन टावर", fil: "CN Tower",
    },
  },
  {
    key: "TableMountain", country: "SouthAfrica", kind: "natural", rating: 72,
    name: {
      en: "Table Mountain", fr: "Montagne de la Table", it: "Montagna della Tavola", de: "Tafelberg",
      es: "Montaña de la Mesa", pt: "Montanha da Mesa", ja: "テーブルマウンテン", "zh-CN": "桌山", "zh-TW": "桌山",
      ko: "테이블산", ar: "جبل الطاولة", ru: "Столовая гора", tr: "Masa Dağı", nl: "Tafelberg",
      hi: "टेबल माउंटेन", fil: "Bundok Table",
    },
  },
  {
    key: "GalapagosIslands", country: "Ecuador", kind: "natural", rating: 72,
    name: {
      en: "Galápagos Islands", fr: "Îles Galápagos", it: "Isole Galápagos", de: "Galápagos-Inseln",
      es: "Islas Galápagos", pt: "Ilhas Galápagos", ja: "ガラパゴス諸島", "zh-CN": "加拉帕戈斯群岛",
      "zh-TW": "加拉巴哥群島", ko: "갈라파고스 제도", ar: "جزر غالاباغوس", ru: "Галапагосские острова",
      tr: "Galápagos Adaları", nl: "Galápagoseilanden", hi: "गैलापागोस द्वीपसमूह", fil: "Kapuluang Galápagos",
    },
  },
  {
    key: "HaLongBay", country: "Vietnam", kind: "natural", rating: 70,
    name: {
      en: "Ha Long Bay", fr: "Baie d'Along", it: "Baia di Ha Long", de: "Halong-Bucht", es: "Bahía de Ha Long",
      pt: "Baía de Ha Long", ja: "ハロン湾", "zh-CN": "下龙湾", "zh-TW": "下龍灣", ko: "하롱베이",
      ar: "خليج ها لونغ", ru: "Бухта Халонг", tr: "Ha Long Körfezi", nl: "Ha Longbaai", hi: "हा लॉन्ग खाड़ी",
      fil: "Look ng Ha Long",
    },
  },
  {
    key: "PetronasTowers", country: "Malaysia", kind: "built", rating: 70,
    name: {
      en: "Petronas Towers", fr: "Tours Petronas", it: "Torri Petronas", de: "Petronas Towers",
      es: "Torres Petronas", pt: "Torres Petronas", ja: "ペトロナスツインタワー", "zh-CN": "吉隆坡双子塔",
      "zh-TW": "吉隆坡雙子星塔", ko: "페트로나스 트윈 타워", ar: "برجا بتروناس", ru: "Башни Петронас",
      tr: "Petronas İkiz Kuleleri", nl: "Petronas Towers", hi: "पेट्रोनास टावर्स", fil: "Petronas Towers",
    },
  },
  {
    key: "MontSaintMichel", country: "France", kind: "built", rating: 68,
    name: {
      en: "Mont-Saint-Michel", fr: "Mont-Saint-Michel", it: "Mont-Saint-Michel", de: "Mont-Saint-Michel",
      es: "Monte Saint-Michel", pt: "Monte Saint-Michel", ja: "モン・サン＝ミシェル", "zh-CN": "圣米歇尔山",
      "zh-TW": "聖米歇爾山", ko: "몽생미셸", ar: "جبل سان ميشيل", ru: "Мон-Сен-Мишель", tr: "Mont Saint-Michel",
      nl: "Mont Saint-Michel", hi: "मों-सां-मीशेल", fil: "Mont-Saint-Michel",
    },
  },
  {
    key: "MarinaBaySands", country: "Singapore", kind: "built", rating: 66,
    name: {
      en: "Marina Bay Sands", fr: "Marina Bay Sands", it: "Marina Bay Sands", de: "Marina Bay Sands",
      es: "Marina Bay Sands", pt: "Marina Bay Sands", ja: "マリーナベイ・サンズ", "zh-CN": "滨海湾金沙",
      "zh-TW": "濱海灣金沙", ko: "마리나 베이 샌즈", ar: "مارينا باي ساندز", ru: "Марина Бэй Сэндс",
      tr: "Marina Bay Sands", nl: "Marina Bay Sands", hi: "मरीना बे सैंड्स", fil: "Marina Bay Sands",
    },
  },
  {
    key: "Cappadocia", country: "Turkey", kind: "natural", rating: 65,
    name: {
      en: "Cappadocia", fr: "Cappadoce", it: "Cappadocia", de: "Kappadokien", es: "Capadocia", pt: "Capadócia",
      ja: "カッパドキア", "zh-CN": "卡帕多奇亚", "zh-TW": "卡帕多奇亞", ko: "카파도키아", ar: "كبادوكيا",
      ru: "Каппадокия", tr: "Kapadokya", nl: "Cappadocië", hi: "कप्पादोकिया", fil: "Capadocia",
    },
  },
  {
    key: "SugarloafMountain", country: "Brazil", kind: "natural", rating: 62,
    name: {
      en: "Sugarloaf Mountain", fr: "Pain de Sucre", it: "Pan di Zucchero", de: "Zuckerhut", es: "Pan de Azúcar",
      pt: "Pão de Açúcar", ja: "ポン・ジ・アスーカル", "zh-CN": "面包山", "zh-TW": "麵包山", ko: "팡지아수카르산",
      ar: "جبل رغيف السكر", ru: "Сахарная Голова", tr: "Şeker Somunu Dağı", nl: "Suikerbroodberg",
      hi: "शुगरलोफ़ पर्वत", fil: "Bundok Sugarloaf",
    },
  },
  {
    key: "AngelFalls", country: "Venezuela", kind: "natural", rating: 58,
    name: {
      en: "Angel Falls", fr: "Salto Ángel", it: "Salto Angel", de: "Salto Ángel", es: "Salto Ángel",
      pt: "Salto Ángel", ja: "エンジェルフォール", "zh-CN": "安赫尔瀑布", "zh-TW": "天使瀑布", ko: "앙헬 폭포",
      ar: "شلالات أنجل", ru: "Водопад Анхель", tr: "Angel Şelalesi", nl: "Angelwaterval",
      hi: "एंजेल जलप्रपात", fil: "Talon ng Angel",
    },
  },
  {
    key: "Kinkakuji", country: "Japan", kind: "built", rating: 55,
    name: {
      en: "Kinkaku-ji", fr: "Kinkaku-ji", it: "Kinkaku-ji", de: "Kinkaku-ji", es: "Kinkaku-ji", pt: "Kinkaku-ji",
      ja: "金閣寺", "zh-CN": "金阁寺", "zh-TW": "金閣寺", ko: "금각사", ar: "كينكاكو-جي", ru: "Кинкаку-дзи",
      tr: "Kinkaku-ji", nl: "Kinkaku-ji", hi: "किंकाकु-जी", fil: "Kinkaku-ji",
    },
  },
  {
    key: "GoldenTemple", country: "India", kind: "built", rating: 55,
    name: {
      en: "Golden Temple", fr: "Temple d'or", it: "Tempio d'oro", de: "Goldener Tempel", es: "Templo Dorado",
      pt: "Templo Dourado", ja: "黄金寺院", "zh-CN": "金庙", "zh-TW": "金廟", ko: "황금 사원",
      ar: "المعبد الذهبي", ru: "Золотой храм", tr: "Altın Tapınak", nl: "Gouden Tempel", hi: "स्वर्ण मंदिर",
      fil: "Gintong Templo",
    },
  },
  {
    key: "Borobudur", country: "Indonesia", kind: "built", rating: 55,
    name: {
      en: "Borobudur", fr: "Borobudur", it: "Borobudur", de: "Borobudur", es: "Borobudur", pt: "Borobudur",
      ja: "ボロブドゥール", "zh-CN": "婆罗浮屠", "zh-TW": "婆羅浮屠", ko: "보로부두르", ar: "بوروبودور",
      ru: "Боробудур", tr: "Borobudur", nl: "Borobudur", hi: "बोरोबुदुर", fil: "Borobudur",
    },
  },
  {
    key: "GrandPalaceBangkok", country: "Thailand", kind: "built", rating: 55,
    name: {
      en: "Grand Palace, Bangkok", fr: "Grand Palais de Bangkok", it: "Grande Palazzo Reale di Bangkok",
      de: "Großer Palast in Bangkok", es: "Gran Palacio de Bangkok", pt: "Grande Palácio de Bangkok",
      ja: "バンコク王宮", "zh-CN": "曼谷大皇宫", "zh-TW": "曼谷大皇宮", ko: "방콕 왕궁",
      ar: "القصر الكبير في بانكوك", ru: "Большой королевский дворец в Бангкоке", tr: "Bangkok Büyük Sarayı",
      nl: "Groot Paleis van Bangkok", hi: "बैंकॉक का ग्रैंड पैलेस", fil: "Grand Palace ng Bangkok",
    },
  },
  {
    key: "CharlesBridge", country: "Czechia", kind: "built", rating: 55,
    name: {
      en: "Charles Bridge", fr: "Pont Charles", it: "Ponte Carlo", de: "Karlsbrücke", es: "Puente de Carlos",
      pt: "Ponte Carlos", ja: "カレル橋", "zh-CN": "查理大桥", "zh-TW": "查理大橋", ko: "카를교",
      ar: "جسر تشارلز", ru: "Карлов мост", tr: "Karl Köprüsü", nl: "Karelsbrug", hi: "चार्ल्स ब्रिज",
      fil: "Tulay ni Carlos",
    },
  },
  {
    key: "SalarDeUyuni", country: "Bolivia", kind: "natural", rating: 55,
    name: {
      en: "Salar de Uyuni", fr: "Salar d'Uyuni", it: "Salar de Uyuni", de: "Salar de Uyuni", es: "Salar de Uyuni",
      pt: "Salar de Uyuni", ja: "ウユニ塩湖", "zh-CN": "乌尤尼盐沼", "zh-TW": "烏尤尼鹽沼", ko: "우유니 소금사막",
      ar: "سالار دي أويوني", ru: "Солончак Уюни", tr: "Uyuni Tuz Düzlüğü", nl: "Salar de Uyuni",
      hi: "सालार दे उयूनी", fil: "Salar de Uyuni",
    },
  },
  {
    key: "LittleMermaid", country: "Denmark", kind: "built", rating: 55,
    name: {
      en: "Little Mermaid statue", fr: "La Petite Sirène", it: "La Sirenetta", de: "Kleine Meerjungfrau",
      es: "La Sirenita", pt: "A Pequena Sereia", ja: "人魚姫の像", "zh-CN": "小美人鱼铜像", "zh-TW": "小美人魚銅像",
      ko: "인어공주 동상", ar: "تمثال حورية البحر الصغيرة", ru: "Статуя Русалочки",
      tr: "Küçük Deniz Kızı Heykeli", nl: "De Kleine Zeemeermin", hi: "लिटिल मरमेड प्रतिमा",
      fil: "Estatwa ng Munting Sirena",
    },
  },
  {
    key: "MaasaiMara", country: "Kenya", kind: "natural", rating: 50,
    name: {
      en: "Maasai Mara", fr: "Masai Mara", it: "Masai Mara", de: "Masai Mara", es: "Masái Mara", pt: "Masai Mara",
      ja: "マサイマラ国立保護区", "zh-CN": "马赛马拉", "zh-TW": "馬賽馬拉", ko: "마사이마라", ar: "ماساي مارا",
      ru: "Масаи-Мара", tr: "Masai Mara", nl: "Masai Mara", hi: "मसाई मारा", fil: "Maasai Mara",
    },
  },
  {
    key: "Atomium", country: "Belgium", kind: "built", rating: 50,
    name: {
      en: "Atomium", fr: "Atomium", it: "Atomium", de: "Atomium", es: "Atomium", pt: "Atomium", ja: "アトミウム",
      "zh-CN": "原子球塔", "zh-TW": "原子球塔", ko: "아토미움", ar: "أتوميوم", ru: "Атомиум", tr: "Atomium",
      nl: "Atomium", hi: "एटोमियम", fil: "Atomium",
    },
  },
  {
    key: "SchonbrunnPalace", country: "Austria", kind: "built", rating: 50,
    name: {
      en: "Schönbrunn Palace", fr: "Château de Schönbrunn", it: "Castello di Schönbrunn", de: "Schloss Schönbrunn",
      es: "Palacio de Schönbrunn", pt: "Palácio de Schönbrunn", ja: "シェーンブルン宮殿", "zh-CN": "美泉宫",
      "zh-TW": "美泉宮", ko: "쇤브룬 궁전", ar: "قصر شونبرون", ru: "Дворец Шёнбрунн", tr: "Schönbrunn Sarayı",
      nl: "Slot Schönbrunn", hi: "शॉनब्रुन महल", fil: "Palasyo ng Schönbrunn",
    },
  },
  {
    key: "CliffsOfMoher", country: "Ireland", kind: "natural", rating: 50,
    name: {
      en: "Cliffs of Moher", fr: "Falaises de Moher", it: "Scogliere di Moher", de: "Cliffs of Moher",
      es: "Acantilados de Moher", pt: "Falésias de Moher", ja: "モハーの断崖", "zh-CN": "莫赫悬崖",
      "zh-TW": "莫赫懸崖", ko: "모허 절벽", ar: "منحدرات موهير", ru: "Утёсы Мохер", tr: "Moher Kayalıkları",
      nl: "Kliffen van Moher", hi: "मोहर की चट्टानें", fil: "Mga Bangin ng Moher",
    },
  },
  {
    key: "LakeBaikal", country: "Russia", kind: "natural", rating: 50,
    name: {
      en: "Lake Baikal", fr: "Lac Baïkal", it: "Lago Bajkal", de: "Baikalsee", es: "Lago Baikal", pt: "Lago Baikal",
      ja: "バイカル湖", "zh-CN": "贝加尔湖", "zh-TW": "貝加爾湖", ko: "바이칼호", ar: "بحيرة بايكال",
      ru: "Озеро Байкал", tr: "Baykal Gölü", nl: "Baikalmeer", hi: "बैकाल झील", fil: "Lawa ng Baikal",
    },
  },
  {
    key: "Persepolis", country: "Iran", kind: "built", rating: 50,
    name: {
      en: "Persepolis", fr: "Persépolis", it: "Persepoli", de: "Persepolis", es: "Persépolis", pt: "Persépolis",
      ja: "ペルセポリス", "zh-CN": "波斯波利斯", "zh-TW": "波斯波利斯", ko: "페르세폴리스", ar: "برسبوليس",
      ru: "Персеполь", tr: "Persepolis", nl: "Persepolis", hi: "पर्सेपोलिस", fil: "Persepolis",
    },
  },
  {
    key: "ChurchOfTheNativity", country: "Palestine", kind: "built", rating: 50,
    name: {
      en: "Church of the Nativity", fr: "Basilique de la Nativité", it: "Basilica della Natività",
      de: "Geburtskirche", es: "Basílica de la Natividad", pt: "Basílica da Natividade", ja: "聖誕教会",
      "zh-CN": "主诞堂", "zh-TW": "主誕堂", ko: "예수탄생교회", ar: "كنيسة المهد",
      ru: "Базилика Рождества Христова", tr: "Doğuş Kilisesi", nl: "Geboortekerk", hi: "चर्च ऑफ़ द नेटिविटी",
      fil: "Simbahan ng Kapanganakan",
    },
  },
  {
    key: "MilfordSound", country: "NewZealand", kind: "natural", rating: 50,
    name: {
      en: "Milford Sound", fr: "Milford Sound", it: "Milford Sound", de: "Milford Sound", es: "Milford Sound",
      pt: "Milford Sound", ja: "ミルフォード・サウンド", "zh-CN": "米尔福德峡湾", "zh-TW": "米佛峽灣",
      ko: "밀퍼드 사운드", ar: "ميلفورد ساوند", ru: "Милфорд-Саунд", tr: "Milford Sound", nl: "Milford Sound",
      hi: "मिलफ़र्ड साउंड", fil: "Milford Sound",
    },
  },
  {
    key: "KinderdijkWindmills", country: "Netherlands", kind: "built", rating: 45,
    name: {
      en: "Windmills of Kinderdijk", fr: "Moulins de Kinderdijk", it: "Mulini di Kinderdijk",
      de: "Windmühlen von Kinderdijk", es: "Molinos de Kinderdijk", pt: "Moinhos de Kinderdijk",
      ja: "キンデルダイクの風車群", "zh-CN": "小孩堤防风车群", "zh-TW": "小孩堤防風車群", ko: "킨더다이크 풍차",
      ar: "طواحين كيندردايك", ru: "Мельницы Киндердейка", tr: "Kinderdijk Yel Değirmenleri",
      nl: "Molens van Kinderdijk", hi: "किंडरडाइक की पवनचक्कियाँ", fil: "Mga Gilingang-Hangin ng Kinderdijk",
    },
  },
  {
    key: "BelemTower", country: "Portugal", kind: "built", rating: 45,
    name: {
      en: "Belém Tower", fr: "Tour de Belém", it: "Torre di Belém", de: "Torre de Belém", es: "Torre de Belém",
      pt: "Torre de Belém", ja: "ベレンの塔", "zh-CN": "贝伦塔", "zh-TW": "貝倫塔", ko: "벨렝탑",
      ar: "برج بيليم", ru: "Башня Белен", tr: "Belém Kulesi", nl: "Toren van Belém", hi: "बेलें टावर",
      fil: "Tore ng Belém",
    },
  },
  {
    key: "BranCastle", country: "Romania", kind: "built", rating: 45,
    name: {
      en: "Bran Castle", fr: "Château de Bran", it: "Castello di Bran", de: "Törzburg", es: "Castillo de Bran",
      pt: "Castelo de Bran", ja: "ブラン城", "zh-CN": "布朗城堡", "zh-TW": "布蘭城堡", ko: "브란성",
      ar: "قلعة بران", ru: "Замок Бран", tr: "Bran Kalesi", nl: "Kasteel Bran", hi: "ब्रान महल",
      fil: "Kastilyo ng Bran",
    },
  },
  {
    key: "HassanIIMosque", country: "Morocco", kind: "built", rating: 45,
    name: {
      en: "Hassan II Mosque", fr: "Mosquée Hassan-II", it: "Moschea di Hassan II", de: "Hassan-II.-Moschee",
      es: "Mezquita de Hassan II", pt: "Mesquita Hassan II", ja: "ハサン2世モスク", "zh-CN": "哈桑二世清真寺",
      "zh-TW": "哈桑二世清真寺", ko: "하산 2세 모스크", ar: "مسجد الحسن الثاني", ru: "Мечеть Хасана II",
      tr: "II. Hasan Camii", nl: "Hassan II-moskee", hi: "हसन द्वितीय मस्जिद", fil: "Moske ni Hassan II",
    },
  },
  {
    key: "Tikal", country: "Guatemala", kind: "built", rating: 45,
    name: {
      en: "Tikal", fr: "Tikal", it: "Tikal", de: "Tikal", es: "Tikal", pt: "Tikal", ja: "ティカル",
      "zh-CN": "蒂卡尔", "zh-TW": "提卡爾", ko: "티칼", ar: "تيكال", ru: "Тикаль", tr: "Tikal", nl: "Tikal",
      hi: "टिकाल", fil: "Tikal",
    },
  },
  {
    key: "PeritoMorenoGlacier", country: "Argentina", kind: "natural", rating: 45,
    name: {
      en: "Perito Moreno Glacier", fr: "Glacier Perito Moreno", it: "Ghiacciaio Perito Moreno",
      de: "Perito-Moreno-Gletscher", es: "Glaciar Perito Moreno", pt: "Glaciar Perito Moreno",
      ja: "ペリト・モレノ氷河", "zh-CN": "莫雷诺冰川", "zh-TW": "莫雷諾冰川", ko: "페리토 모레노 빙하",
      ar: "نهر بيريتو مورينو الجليدي", ru: "Ледник Перито-Морено", tr: "Perito Moreno Buzulu",
      nl: "Perito Morenogletsjer", hi: "पेरितो मोरेनो हिमनद", fil: "Glasyar ng Perito Moreno",
    },
  },
  {
    key: "Geirangerfjord", country: "Norway", kind: "natural", rating: 40,
    name: {
      en: "Geirangerfjord", fr: "Geirangerfjord", it: "Geirangerfjord", de: "Geirangerfjord",
      es: "Fiordo de Geiranger", pt: "Fiorde de Geiranger", ja: "ガイランゲルフィヨルド", "zh-CN": "盖朗厄尔峡湾",
      "zh-TW": "蓋朗厄峽灣", ko: "게이랑에르피오르", ar: "مضيق غيرانغر", ru: "Гейрангер-фьорд",
      tr: "Geiranger Fiyordu", nl: "Geirangerfjord", hi: "गेइरांगेर फ़्योर्ड", fil: "Geirangerfjord",
    },
  },
  {
    key: "PlitviceLakes", country: "Croatia", kind: "natural", rating: 40,
    name: {
      en: "Plitvice Lakes", fr: "Lacs de Plitvice", it: "Laghi di Plitvice", de: "Plitvicer Seen",
      es: "Lagos de Plitvice", pt: "Lagos de Plitvice", ja: "プリトヴィツェ湖群", "zh-CN": "普利特维采湖群",
      "zh-TW": "普利特維采湖群", ko: "플리트비체 호수", ar: "بحيرات بليتفيتش", ru: "Плитвицкие озёра",
      tr: "Plitvice Gölleri", nl: "Meren van Plitvice", hi: "प्लित्विस झीलें", fil: "Mga Lawa ng Plitvice",
    },
  },
  {
    key: "ChapelBridge", country: "Switzerland", kind: "built", rating: 40,
    name: {
      en: "Chapel Bridge", fr: "Pont de la Chapelle", it: "Ponte della Cappella", de: "Kapellbrücke",
      es: "Puente de la Capilla", pt: "Ponte da Capela", ja: "カペル橋", "zh-CN": "卡佩尔廊桥", "zh-TW": "卡貝爾橋",
      ko: "카펠교", ar: "جسر الكنيسة الصغيرة", ru: "Капелльбрюкке", tr: "Şapel Köprüsü", nl: "Kapelbrug",
      hi: "चैपल ब्रिज", fil: "Tulay ng Kapilya",
    },
  },
  {
    key: "ShwedagonPagoda", country: "Myanmar", kind: "built", rating: 40,
    name: {
      en: "Shwedagon Pagoda", fr: "Pagode Shwedagon", it: "Pagoda Shwedagon", de: "Shwedagon-Pagode",
      es: "Pagoda de Shwedagon", pt: "Pagode de Shwedagon", ja: "シュエダゴン・パゴダ", "zh-CN": "仰光大金塔",
      "zh-TW": "仰光大金寺", ko: "쉐다곤 파고다", ar: "معبد شويداغون", ru: "Пагода Шведагон",
      tr: "Shwedagon Pagodası", nl: "Shwedagonpagode", hi: "श्वेडागोन पगोडा", fil: "Pagoda ng Shwedagon",
    },
  },
  {
    key: "Gyeongbokgung", country: "SouthKorea", kind: "built", rating: 40,
    name: {
      en: "Gyeongbokgung Palace", fr: "Palais Gyeongbokgung", it: "Palazzo Gyeongbokgung", de: "Gyeongbokgung",
      es: "Palacio Gyeongbokgung", pt: "Palácio Gyeongbokgung", ja: "景福宮", "zh-CN": "景福宫", "zh-TW": "景福宮",
      ko: "경복궁", ar: "قصر كيونغبوك", ru: "Кёнбоккун", tr: "Gyeongbokgung Sarayı", nl: "Gyeongbokgung",
      hi: "ग्योंगबोकगुंग महल", fil: "Palasyo ng Gyeongbokgung",
    },
  },
  {
    key: "ChocolateHills", country: "Philippines", kind: "natural", rating: 40,
    name: {
      en: "Chocolate Hills", fr: "Collines de chocolat", it: "Colline di cioccolato", de: "Chocolate Hills",
      es: "Colinas de Chocolate", pt: "Colinas de Chocolate", ja: "チョコレート・ヒルズ", "zh-CN": "巧克力山",
      "zh-TW": "巧克力山", ko: "초콜릿 힐스", ar: "تلال الشوكولاتة", ru: "Шоколадные холмы",
      tr: "Çikolata Tepeleri", nl: "Chocolate Hills", hi: "चॉकलेट हिल्स", fil: "Chocolate Hills",
    },
  },
  {
    key: "AvenueOfTheBaobabs", country: "Madagascar", kind: "natural", rating: 40,
    name: {
      en: "Avenue of the Baobabs", fr: "Allée des Baobabs", it: "Viale dei Baobab", de: "Allee der Baobabs",
      es: "Avenida de los Baobabs", pt: "Avenida dos Baobás", ja: "バオバブ街道", "zh-CN": "猴面包树大道",
      "zh-TW": "猴麵包樹大道", ko: "바오바브나무 거리", ar: "جادة الباوباب", ru: "Аллея баобабов",
      tr: "Baobab Yolu", nl: "Laan van de Baobabs", hi: "बाओबाब एवेन्यू", fil: "Daan ng mga Baobab",
    },
  },
  {
    key: "Palmyra", country: "Syria", kind: "built", rating: 40,
    name: {
      en: "Palmyra", fr: "Palmyre", it: "Palmira", de: "Palmyra", es: "Palmira", pt: "Palmira", ja: "パルミラ",
      "zh-CN": "帕尔米拉", "zh-TW": "帕邁拉", ko: "팔미라", ar: "تدمر", ru: "Пальмира", tr: "Palmira",
      nl: "Palmyra", hi: "पलमायरा", fil: "Palmyra",
    },
  },
  {
    key: "Masada", country: "Israel", kind: "built", rating: 40,
    name: {
      en: "Masada", fr: "Massada", it: "Masada", de: "Masada", es: "Masada", pt: "Massada", ja: "マサダ",
      "zh-CN": "马萨达", "zh-TW": "馬薩達", ko: "마사다", ar: "مسادا", ru: "Масада", tr: "Masada", nl: "Masada",
      hi: "मसादा", fil: "Masada",
    },
  },
  {
    key: "Gullfoss", country: "Iceland", kind: "natural", rating: 35,
    name: {
      en: "Gullfoss", fr: "Gullfoss", it: "Gullfoss", de: "Gullfoss", es: "Gullfoss", pt: "Gullfoss",
      ja: "グトルフォス", "zh-CN": "古佛斯瀑布", "zh-TW": "黃金瀑布", ko: "귀들포스", ar: "شلال غولفوس",
      ru: "Гюдльфосс", tr: "Gullfoss", nl: "Gullfoss", hi: "गुलफ़ॉस", fil: "Gullfoss",
    },
  },
  {
    key: "WieliczkaSaltMine", country: "Poland", kind: "built", rating: 35,
    name: {
      en: "Wieliczka Salt Mine", fr: "Mine de sel de Wieliczka", it: "Miniera di sale di Wieliczka",
      de: "Salzbergwerk Wieliczka", es: "Mina de sal de Wieliczka", pt: "Mina de sal de Wieliczka",
      ja: "ヴィエリチカ岩塩坑", "zh-CN": "维利奇卡盐矿", "zh-TW": "維利奇卡鹽礦", ko: "비엘리치카 소금 광산",
      ar: "منجم ملح فيليتشكا", ru: "Соляная шахта Величка", tr: "Wieliczka Tuz Madeni",
      nl: "Zoutmijn van Wieliczka", hi: "वीलिच्का नमक खदान", fil: "Minahan ng Asin ng Wieliczka",
    },
  },
  {
    key: "Registan", country: "Uzbekistan", kind: "built", rating: 35,
    name: {
      en: "Registan", fr: "Régistan", it: "Registan", de: "Registan", es: "Registán", pt: "Registão",
      ja: "レギスタン広場", "zh-CN": "雷吉斯坦广场", "zh-TW": "雷吉斯坦廣場", ko: "레기스탄 광장",
      ar: "ساحة ريجستان", ru: "Регистан", tr: "Registan Meydanı", nl: "Registan", hi: "रेजिस्तान चौक",
      fil: "Registan",
    },
  },
  {
    key: "Sigiriya", country: "SriLanka", kind: "built", rating: 35,
    name: {
      en: "Sigiriya", fr: "Sigiriya", it: "Sigiriya", de: "Sigiriya", es: "Sigiriya", pt: "Sigiriya",
      ja: "シーギリヤ", "zh-CN": "狮子岩", "zh-TW": "獅子岩", ko: "시기리야", ar: "سيجيريا", ru: "Сигирия",
      tr: "Sigiriya", nl: "Sigiriya", hi: "सिगिरिया", fil: "Sigiriya",
    },
  },
  {
    key: "TigersNestMonastery", country: "Bhutan", kind: "built", rating: 35,
    name: {
      en: "Tiger's Nest Monastery", fr: "Monastère de Taktsang", it: "Monastero di Taktsang",
      de: "Kloster Taktshang", es: "Monasterio de Taktsang", pt: "Mosteiro de Taktsang", ja: "タクツァン僧院",
      "zh-CN": "虎穴寺", "zh-TW": "虎穴寺", ko: "탁상 사원", ar: "دير عش النمر", ru: "Монастырь Такцанг",
      tr: "Kaplan Yuvası Manastırı", nl: "Tijgernestklooster", hi: "टाइगर्स नेस्ट मठ",
      fil: "Monasteryo ng Pugad ng Tigre",
    },
  },
  {
    key: "LalibelaChurches", country: "Ethiopia", kind: "built", rating: 35,
    name: {
      en: "Rock-hewn Churches of Lalibela", fr: "Églises rupestres de Lalibela", it: "Chiese rupestri di Lalibela",
      de: "Felsenkirchen von Lalibela", es: "Iglesias rupestres de Lalibela", pt: "Igrejas rupestres de Lalibela",
      ja: "ラリベラの岩窟教会群", "zh-CN": "拉利贝拉岩石教堂", "zh-TW": "拉利貝拉岩石教堂", ko: "랄리벨라 암굴 교회",
      ar: "كنائس لاليبيلا الصخرية", ru: "Скальные церкви Лалибэлы", tr: "Lalibela Kaya Kiliseleri",
      nl: "Rotskerken van Lalibela", hi: "लालिबेला के शैलकृत गिरजाघर", fil: "Mga Simbahang Bato ng Lalibela",
    },
  },
  {
    key: "GreatMosqueOfDjenne", country: "Mali", kind: "built", rating: 35,
    name: {
      en: "Great Mosque of Djenné", fr: "Grande Mosquée de Djenné", it: "Grande moschea di Djenné",
      de: "Große Moschee von Djenné", es: "Gran Mezquita de Djenné", pt: "Grande Mesquita de Djenné",
      ja: "ジェンネの大モスク", "zh-CN": "杰内大清真寺", "zh-TW": "傑內大清真寺", ko: "젠네 대모스크",
      ar: "المسجد الكبير في جينيه", ru: "Большая мечеть Дженне", tr: "Djenné Ulu Camii",
      nl: "Grote Moskee van Djenné", hi: "जेन्ने की महान मस्जिद", fil: "Dakilang Moske ng Djenné",
    },
  },
  {
    key: "OkavangoDelta", country: "Botswana", kind: "natural", rating: 35,
    name: {
      en: "Okavango Delta", fr: "Delta de l'Okavango", it: "Delta dell'Okavango", de: "Okavangodelta",
      es: "Delta del Okavango", pt: "Delta do Okavango", ja: "オカバンゴ・デルタ", "zh-CN": "奥卡万戈三角洲",
      "zh-TW": "奧卡萬戈三角洲", ko: "오카방고 삼각주", ar: "دلتا أوكافانغو", ru: "Дельта Окаванго",
      tr: "Okavango Deltası", nl: "Okavangodelta", hi: "ओकावांगो डेल्टा", fil: "Delta ng Okavango",
    },
  },
  {
    key: "StariMost", country: "BosniaandHerzegovina", kind: "built", rating: 30,
    name: {
      en: "Stari Most", fr: "Vieux pont de Mostar", it: "Ponte Vecchio di Mostar", de: "Stari most",
      es: "Puente Viejo de Mostar", pt: "Ponte Velha de Mostar", ja: "スタリ・モスト", "zh-CN": "莫斯塔尔古桥",
      "zh-TW": "莫斯塔爾古橋", ko: "스타리 모스트", ar: "الجسر القديم في موستار", ru: "Старый мост в Мостаре",
      tr: "Mostar Köprüsü", nl: "Oude Brug van Mostar", hi: "स्तारी मोस्त", fil: "Stari Most",
    },
  },
  {
    key: "VinalesValley", country: "Cuba", kind: "natural", rating: 30,
    name: {
      en: "Viñales Valley", fr: "Vallée de Viñales", it: "Valle di Viñales", de: "Viñales-Tal",
      es: "Valle de Viñales", pt: "Vale de Viñales", ja: "ビニャーレス渓谷", "zh-CN": "比尼亚莱斯山谷",
      "zh-TW": "比尼亞萊斯山谷", ko: "비냘레스 계곡", ar: "وادي فينياليس", ru: "Долина Виньялес",
      tr: "Viñales Vadisi", nl: "Viñalesvallei", hi: "विन्यालेस घाटी", fil: "Lambak ng Viñales",
    },
  },
  {
    key: "Baalbek", country: "Lebanon", kind: "built", rating: 30,
    name: {
      en: "Baalbek", fr: "Baalbek", it: "Baalbek", de: "Baalbek", es: "Baalbek", pt: "Baalbek", ja: "バールベック",
      "zh-CN": "巴勒贝克", "zh-TW": "巴勒貝克", ko: "바알베크", ar: "بعلبك", ru: "Баальбек", tr: "Baalbek",
      nl: "Baalbek", hi: "बालबेक", fil: "Baalbek",
    },
  },
  {
    key: "GoreeIsland", country: "Senegal", kind: "built", rating: 30,
    name: {
      en: "Gorée Island", fr: "Île de Gorée", it: "Isola di Gorée", de: "Insel Gorée", es: "Isla de Gorea",
      pt: "Ilha de Gorée", ja: "ゴレ島", "zh-CN": "戈雷岛", "zh-TW": "戈雷島", ko: "고레섬", ar: "جزيرة غوري",
      ru: "Остров Горе", tr: "Gorée Adası", nl: "Gorée", hi: "गोरे द्वीप", fil: "Pulo ng Gorée",
    },
  },
  {
    key: "LasLajasSanctuary", country: "Colombia", kind: "built", rating: 30,
    name: {
      en: "Las Lajas Sanctuary", fr: "Sanctuaire de Las Lajas", it: "Santuario di Las Lajas",
      de: "Wallfahrtskirche Las Lajas", es: "Santuario de Las Lajas", pt: "Santuário de Las Lajas",
      ja: "ラス・ラハス教会", "zh-CN": "拉斯拉哈斯教堂", "zh-TW": "拉斯拉哈斯教堂", ko: "라스 라하스 성당",
      ar: "كنيسة لاس لاخاس", ru: "Собор Лас-Лахас", tr: "Las Lajas Kilisesi", nl: "Heiligdom van Las Lajas",
      hi: "लास लाख़ास चर्च", fil: "Dambana ng Las Lajas",
    },
  },
  {
    key: "MountHood", country: "UnitedStates", kind: "natural", rating: 30,
    name: {
      en: "Mount Hood", fr: "Mont Hood", it: "Monte Hood", de: "Mount Hood", es: "Monte Hood", pt: "Monte Hood",
      ja: "フッド山", "zh-CN": "胡德山", "zh-TW": "胡德山", ko: "후드산", ar: "جبل هود", ru: "Гора Худ",
      tr: "Hood Dağı", nl: "Mount Hood", hi: "माउंट हुड", fil: "Bundok Hood",
    },
  },
  {
    key: "KyivPecherskLavra", country: "Ukraine", kind: "built", rating: 25,
    name: {
      en: "Kyiv Pechersk Lavra", fr: "Laure des Grottes de Kyiv", it: "Lavra delle Grotte di Kiev",
      de: "Kiewer Höhlenkloster", es: "Monasterio de las Cuevas de Kiev", "pt-BR": "Mosteiro das Cavernas de Kiev",
      "pt-PT": "Mosteiro das Grutas de Kiev", ja: "キーウ・ペチェールシク大修道院", "zh-CN": "基辅洞窟修道院",
      "zh-TW": "基輔洞窟修道院", ko: "키이우 페체르스크 라브라", ar: "دير الكهوف في كييف",
      ru: "Киево-Печерская лавра", tr: "Kiev Mağara Manastırı", nl: "Holenklooster van Kiev",
      hi: "कीव पेचेर्स्क लावरा", fil: "Kyiv Pechersk Lavra",
    },
  },
  {
    key: "Boudhanath", country: "Nepal", kind: "built", rating: 25,
    name: {
      en: "Boudhanath Stupa", fr: "Stupa de Boudhanath", it: "Stupa di Boudhanath", de: "Boudhanath-Stupa",
      es: "Estupa de Boudhanath", pt: "Estupa de Boudhanath", ja: "ボダナート", "zh-CN": "博大哈佛塔",
      "zh-TW": "博達哈大佛塔", ko: "보우더나트 스투파", ar: "ستوبا بوداناث", ru: "Ступа Боднатх",
      tr: "Boudhanath Stupası", nl: "Boudhanath-stoepa", hi: "बौद्धनाथ स्तूप", fil: "Stupa ng Boudhanath",
    },
  },
  {
    key: "AmphitheatreOfElJem", country: "Tunisia", kind: "built", rating: 25,
    name: {
      "en-GB,en-AU": "Amphitheatre of El Jem", "en-US": "Amphitheater of El Jem", fr: "Amphithéâtre d'El Jem",
      it: "Anfiteatro di El Jem", de: "Amphitheater von El Djem", es: "Anfiteatro de El Djem",
      pt: "Anfiteatro de El Djem", ja: "エル・ジェムの円形闘技場", "zh-CN": "杰姆圆形竞技场",
      "zh-TW": "傑姆圓形競技場", ko: "엘젬 원형 경기장", ar: "قصر الجم", ru: "Амфитеатр в Эль-Джеме",
      tr: "El Cem Amfitiyatrosu", nl: "Amfitheater van El Djem", hi: "अल जम का एम्फ़ीथिएटर",
      fil: "Ampiteatro ng El Jem",
    },
  },
  {
    key: "CitadelleLaferriere", country: "Haiti", kind: "built", rating: 22,
    name: {
      en: "Citadelle Laferrière", fr: "Citadelle Laferrière", it: "Cittadella Laferrière",
      de: "Citadelle Laferrière", es: "Ciudadela Laferrière", pt: "Cidadela Laferrière",
      ja: "シタデル・ラフェリエール", "zh-CN": "拉费里埃城堡", "zh-TW": "拉費里埃城堡", ko: "라페리에르 요새",
      ar: "قلعة لافيرير", ru: "Цитадель Лаферьер", tr: "Laferrière Kalesi", nl: "Citadelle Laferrière",
      hi: "सिटाडेल लाफ़ेरियेर", fil: "Citadelle Laferrière",
    },
  },
  {
    key: "Hegra", country: "SaudiArabia", kind: "built", rating: 20,
    name: {
      en: "Hegra", fr: "Hégra", it: "Hegra", de: "Hegra", es: "Hegra", pt: "Hegra", ja: "ヘグラ",
      "zh-CN": "黑格拉", "zh-TW": "黑格拉", ko: "헤그라", ar: "مدائن صالح", ru: "Мадаин-Салих", tr: "Hegra",
      nl: "Hegra", hi: "हेगरा", fil: "Hegra",
    },
  },
];
