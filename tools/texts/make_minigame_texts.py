#!/usr/bin/env python3
"""Writes the mini-game texts, resources/Lokalizacija/MiniIgrice/<Language>.xml.

Entry i is the root's i-th element; its "scale" attribute is the display scale
(written with '.'). Every language gives all entries; "|" in a text is a line
break. The scale of an entry comes from SCALES (1 where it gives none).

Run from anywhere:  python3 tools/texts/make_minigame_texts.py
"""
import os
import sys
import tempfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "resources", "Lokalizacija", "MiniIgrice")

# What each entry is for (the games' scenes pick entries by number).
PURPOSE = [
    "mini-games", "loading", "spikes: how to play", "tap to play", "watch-out: title",
    "watch-out: how to play", "watch-out: goal", "jump: how to play", "spikes: warning", "score",
    "best", "game over", "paused", "coins", "jump: tilt", "jump: power-ups", "jump: warning",
    "player 1", "player 2", "you win", "you lose", "draw", "your turn", "play again", "how to play",
    "smash: how to play", "smash: warning", "smash: play", "resume", "revive: title",
    "revive: offer", "yes", "no", "revive: video failed", "monkeys: how to play", "monkeys: tap",
    "monkeys: bananas",
]

SCALES = {2: 0.9, 5: 0.9, 7: 0.9, 25: 0.9, 26: 0.9, 30: 0.9, 33: 0.8, 34: 0.9, 35: 0.9}

T = {}
T["Engleski"] = [
    "Mini games", "Loading...", "Tap to swim up|and dodge the spikes!", "Tap to play", "Watch out!",
    "Tap left or right|to make that runner jump!", "Stay away as long as you can!", "Jump from platform|to platform!",
    "Don't touch the spikes!", "Score", "Best", "Game over", "Paused", "Coins", "Tilt to move", "Grab the power-ups!",
    "Don't fall!", "Player 1", "Player 2", "You win!", "You lose!", "Draw!", "Your turn", "Play again", "How to play",
    "Tap the zombies before|they reach the bottom!", "Never tap the one|with the golden halo!", "Play", "Resume",
    "Continue?", "Watch a video|to keep playing", "Yes", "No", "The video could not be played.|Try again or choose No.",
    "Don't let the bananas|reach the edge!", "Tap to throw when|it aims at a monkey", "Bananas",
]
T["Francuski"] = [
    "Mini-jeux", "Chargement...", "Touche pour nager|et évite les pics !", "Touche pour jouer", "Attention !",
    "Touche à gauche ou à droite|pour faire sauter ce coureur !", "Tiens bon le plus longtemps possible !", "Saute de plateforme|en plateforme !",
    "Ne touche pas les pics !", "Score", "Record", "Partie terminée", "Pause", "Pièces", "Incline pour bouger",
    "Attrape les bonus !", "Ne tombe pas !", "Joueur 1", "Joueur 2", "Gagné !", "Perdu !", "Égalité !", "À toi",
    "Rejouer", "Comment jouer", "Touche les zombies avant|qu'ils n'arrivent en bas !", "Ne touche jamais celui|à l'auréole dorée !",
    "Jouer", "Reprendre", "Continuer ?", "Regarde une vidéo|pour continuer", "Oui", "Non",
    "La vidéo n'a pas pu être lue.|Réessaie ou choisis Non.", "Ne laisse pas les bananes|atteindre le bord !",
    "Touche pour lancer|quand il vise un singe", "Bananes",
]
T["Spanski"] = [
    "Minijuegos", "Cargando...", "¡Toca para nadar|y esquiva los pinchos!", "Toca para jugar", "¡Cuidado!",
    "¡Toca a la izquierda o a la derecha|para que ese corredor salte!", "¡Aguanta todo lo que puedas!", "¡Salta de plataforma|en plataforma!",
    "¡No toques los pinchos!", "Puntos", "Récord", "Fin del juego", "Pausa", "Monedas", "Inclina para moverte",
    "¡Atrapa los potenciadores!", "¡No te caigas!", "Jugador 1", "Jugador 2", "¡Ganaste!", "¡Perdiste!", "¡Empate!",
    "Tu turno", "Jugar otra vez", "Cómo jugar", "¡Toca a los zombis antes|de que lleguen abajo!",
    "¡Nunca toques al del|halo dorado!", "Jugar", "Seguir", "¿Continuar?", "Mira un vídeo|para seguir jugando", "Sí", "No",
    "No se pudo reproducir el vídeo.|Inténtalo de nuevo o elige No.", "¡No dejes que los plátanos|lleguen al borde!",
    "Toca para lanzar|cuando apunte a un mono", "Plátanos",
]
T["Nemacki"] = [
    "Minispiele", "Lädt...", "Tippe zum Schwimmen|und weiche den Stacheln aus!", "Tippe zum Spielen", "Pass auf!",
    "Tippe links oder rechts,|damit dieser Läufer springt!", "Halte so lange durch, wie du kannst!", "Spring von Plattform|zu Plattform!",
    "Berühre keine Stacheln!", "Punkte", "Rekord", "Spiel vorbei", "Pause", "Münzen", "Neigen zum Bewegen",
    "Schnapp dir die Extras!", "Fall nicht runter!", "Spieler 1", "Spieler 2", "Gewonnen!", "Verloren!", "Unentschieden!",
    "Du bist dran", "Nochmal spielen", "So wird gespielt", "Tippe die Zombies an,|bevor sie unten ankommen!",
    "Tippe nie den mit|dem goldenen Heiligenschein!", "Spielen", "Weiter", "Weiterspielen?",
    "Sieh dir ein Video an,|um weiterzuspielen", "Ja", "Nein", "Das Video konnte nicht abgespielt werden.|Versuch es nochmal oder wähle Nein.",
    "Lass die Bananen nicht|an den Rand kommen!", "Tippe zum Werfen,|wenn er auf einen Affen zielt", "Bananen",
]
T["Portugalski"] = [
    "Minijogos", "Carregando...", "Toque para nadar|e desviar dos espinhos!", "Toque para jogar", "Cuidado!",
    "Toque à esquerda ou à direita|para esse corredor pular!", "Aguente o máximo que puder!", "Pule de plataforma|em plataforma!",
    "Não toque nos espinhos!", "Pontos", "Recorde", "Fim de jogo", "Pausa", "Moedas", "Incline para mover",
    "Pegue os bônus!", "Não caia!", "Jogador 1", "Jogador 2", "Você venceu!", "Você perdeu!", "Empate!", "Sua vez",
    "Jogar de novo", "Como jogar", "Toque nos zumbis antes|que cheguem lá embaixo!", "Nunca toque no que tem|a auréola dourada!",
    "Jogar", "Continuar", "Continuar?", "Assista a um vídeo|para continuar jogando", "Sim", "Não",
    "Não foi possível exibir o vídeo.|Tente de novo ou escolha Não.", "Não deixe as bananas|chegarem à borda!",
    "Toque para lançar|quando mirar em um macaco", "Bananas",
]
T["Ruski"] = [
    "Мини-игры", "Загрузка...", "Нажимай, чтобы плыть|и избегать шипов!", "Нажми, чтобы играть", "Осторожно!",
    "Нажми слева или справа,|чтобы бегун прыгнул!", "Продержись как можно дольше!", "Прыгай с платформы|на платформу!",
    "Не касайся шипов!", "Очки", "Рекорд", "Игра окончена", "Пауза", "Монеты", "Наклоняй, чтобы двигаться",
    "Собирай бонусы!", "Не упади!", "Игрок 1", "Игрок 2", "Победа!", "Поражение!", "Ничья!", "Твой ход",
    "Играть снова", "Как играть", "Нажимай на зомби, пока|они не дошли до низа!", "Никогда не нажимай на того,|у кого золотой нимб!",
    "Играть", "Продолжить", "Продолжить?", "Посмотри видео,|чтобы играть дальше", "Да", "Нет",
    "Не удалось показать видео.|Попробуй ещё раз или выбери «Нет».", "Не дай бананам|дойти до края!",
    "Нажми, чтобы бросить,|когда он целится в обезьянку", "Бананы",
]
T["Holandski"] = [
    "Minispellen", "Laden...", "Tik om te zwemmen|en ontwijk de stekels!", "Tik om te spelen", "Pas op!",
    "Tik links of rechts|om die loper te laten springen!", "Hou het zo lang mogelijk vol!", "Spring van platform|naar platform!",
    "Raak de stekels niet aan!", "Score", "Record", "Game over", "Pauze", "Munten", "Kantel om te bewegen",
    "Pak de power-ups!", "Val niet!", "Speler 1", "Speler 2", "Gewonnen!", "Verloren!", "Gelijkspel!", "Jouw beurt",
    "Opnieuw spelen", "Hoe speel je", "Tik de zombies aan voordat|ze beneden zijn!", "Tik nooit op die met|de gouden stralenkrans!",
    "Spelen", "Verder", "Doorgaan?", "Bekijk een video|om verder te spelen", "Ja", "Nee",
    "De video kon niet worden afgespeeld.|Probeer opnieuw of kies Nee.", "Laat de bananen|de rand niet halen!",
    "Tik om te gooien|als hij op een aap mikt", "Bananen",
]
T["Italijanski"] = [
    "Minigiochi", "Caricamento...", "Tocca per nuotare|ed evita le punte!", "Tocca per giocare", "Attenzione!",
    "Tocca a sinistra o a destra|per far saltare quel corridore!", "Resisti più che puoi!", "Salta da una piattaforma|all'altra!",
    "Non toccare le punte!", "Punti", "Record", "Partita finita", "Pausa", "Monete", "Inclina per muoverti",
    "Prendi i potenziamenti!", "Non cadere!", "Giocatore 1", "Giocatore 2", "Hai vinto!", "Hai perso!", "Pareggio!",
    "Tocca a te", "Gioca ancora", "Come si gioca", "Tocca gli zombi prima|che arrivino in fondo!",
    "Non toccare mai quello|con l'aureola d'oro!", "Gioca", "Riprendi", "Continuare?", "Guarda un video|per continuare a giocare",
    "Sì", "No", "Non è stato possibile riprodurre il video.|Riprova o scegli No.", "Non lasciare che le banane|arrivino al bordo!",
    "Tocca per lanciare|quando mira a una scimmia", "Banane",
]
T["Arapski"] = [
    "ألعاب صغيرة", "جار التحميل...", "انقر لتسبح|وتجنب الأشواك!", "انقر لتلعب", "انتبه!",
    "انقر يسارا أو يمينا|ليقفز العداء!", "اصمد أطول وقت ممكن!", "اقفز من منصة|إلى منصة!", "لا تلمس الأشواك!",
    "النقاط", "الأفضل", "انتهت اللعبة", "إيقاف مؤقت", "العملات", "أمل الهاتف لتتحرك", "اجمع المعززات!", "لا تسقط!",
    "اللاعب 1", "اللاعب 2", "لقد فزت!", "لقد خسرت!", "تعادل!", "دورك", "العب مجددا", "طريقة اللعب",
    "انقر على الزومبي قبل|أن يصلوا إلى الأسفل!", "لا تنقر أبدا على صاحب|الهالة الذهبية!", "العب", "استئناف",
    "هل تريد المتابعة؟", "شاهد فيديو|لتواصل اللعب", "نعم", "لا", "تعذر تشغيل الفيديو.|حاول مجددا أو اختر لا.",
    "لا تدع الموز|يصل إلى الحافة!", "انقر للرمي|عندما يصوب نحو قرد", "الموز",
]
T["Danski"] = [
    "Minispil", "Indlæser...", "Tryk for at svømme|og undgå piggene!", "Tryk for at spille", "Pas på!",
    "Tryk til venstre eller højre|for at få løberen til at hoppe!", "Hold ud så længe du kan!", "Hop fra platform|til platform!",
    "Rør ikke piggene!", "Point", "Rekord", "Spillet er slut", "Pause", "Mønter", "Vip for at bevæge dig",
    "Tag ekstra kræfter!", "Fald ikke ned!", "Spiller 1", "Spiller 2", "Du vandt!", "Du tabte!", "Uafgjort!", "Din tur",
    "Spil igen", "Sådan spiller du", "Tryk på zombierne før|de når bunden!", "Tryk aldrig på den med|den gyldne glorie!",
    "Spil", "Fortsæt", "Fortsæt?", "Se en video|for at spille videre", "Ja", "Nej",
    "Videoen kunne ikke afspilles.|Prøv igen eller vælg Nej.", "Lad ikke bananerne|nå kanten!",
    "Tryk for at kaste,|når den sigter på en abe", "Bananer",
]
T["Poljski"] = [
    "Minigry", "Ładowanie...", "Stukaj, aby płynąć|i omijać kolce!", "Stuknij, aby grać", "Uwaga!",
    "Stuknij z lewej lub z prawej,|aby ten biegacz podskoczył!", "Wytrzymaj jak najdłużej!", "Skacz z platformy|na platformę!",
    "Nie dotykaj kolców!", "Wynik", "Rekord", "Koniec gry", "Pauza", "Monety", "Przechyl, aby się ruszać",
    "Zbieraj bonusy!", "Nie spadnij!", "Gracz 1", "Gracz 2", "Wygrana!", "Przegrana!", "Remis!", "Twój ruch",
    "Zagraj ponownie", "Jak grać", "Stukaj zombie, zanim|dojdą na dół!", "Nigdy nie stukaj tego|ze złotą aureolą!",
    "Graj", "Wznów", "Kontynuować?", "Obejrzyj film,|aby grać dalej", "Tak", "Nie",
    "Nie udało się odtworzyć filmu.|Spróbuj ponownie lub wybierz Nie.", "Nie pozwól bananom|dotrzeć do krawędzi!",
    "Stuknij, by rzucić,|gdy celuje w małpkę", "Banany",
]
T["Tajlandski"] = [
    "มินิเกม", "กำลังโหลด...", "แตะเพื่อว่ายขึ้น|และหลบหนาม!", "แตะเพื่อเล่น", "ระวัง!",
    "แตะซ้ายหรือขวา|ให้นักวิ่งฝั่งนั้นกระโดด!", "อยู่รอดให้นานที่สุด!", "กระโดดจากแท่น|ไปอีกแท่น!", "อย่าแตะหนาม!",
    "คะแนน", "สูงสุด", "จบเกม", "หยุดชั่วคราว", "เหรียญ", "เอียงเพื่อเคลื่อนที่", "เก็บพลังพิเศษ!", "อย่าตก!",
    "ผู้เล่น 1", "ผู้เล่น 2", "คุณชนะ!", "คุณแพ้!", "เสมอ!", "ตาของคุณ", "เล่นอีกครั้ง", "วิธีเล่น",
    "แตะซอมบี้ก่อนที่|พวกมันจะถึงด้านล่าง!", "ห้ามแตะตัวที่มี|รัศมีสีทอง!", "เล่น", "เล่นต่อ", "เล่นต่อไหม?",
    "ดูวิดีโอ|เพื่อเล่นต่อ", "ใช่", "ไม่", "เล่นวิดีโอไม่ได้|ลองอีกครั้งหรือเลือก ไม่", "อย่าให้กล้วย|ถึงขอบ!",
    "แตะเพื่อโยน|เมื่อเล็งไปที่ลิง", "กล้วย",
]
T["Indonezanski"] = [
    "Permainan mini", "Memuat...", "Ketuk untuk berenang|dan hindari duri!", "Ketuk untuk bermain", "Awas!",
    "Ketuk kiri atau kanan|agar pelari itu melompat!", "Bertahanlah selama mungkin!", "Lompat dari satu platform|ke platform lain!",
    "Jangan sentuh durinya!", "Skor", "Terbaik", "Permainan selesai", "Jeda", "Koin", "Miringkan untuk bergerak",
    "Ambil power-up!", "Jangan jatuh!", "Pemain 1", "Pemain 2", "Kamu menang!", "Kamu kalah!", "Seri!", "Giliranmu",
    "Main lagi", "Cara bermain", "Ketuk zombi sebelum|mereka sampai ke bawah!", "Jangan pernah ketuk yang|berlingkaran emas!",
    "Main", "Lanjut", "Lanjutkan?", "Tonton video|untuk terus bermain", "Ya", "Tidak",
    "Video tidak dapat diputar.|Coba lagi atau pilih Tidak.", "Jangan biarkan pisang|mencapai tepi!",
    "Ketuk untuk melempar|saat mengarah ke monyet", "Pisang",
]
T["Malezijski"] = [
    "Permainan mini", "Memuatkan...", "Ketik untuk berenang|dan elak duri!", "Ketik untuk bermain", "Awas!",
    "Ketik kiri atau kanan|supaya pelari itu melompat!", "Bertahan selama yang boleh!", "Lompat dari satu platform|ke platform lain!",
    "Jangan sentuh duri!", "Markah", "Terbaik", "Permainan tamat", "Jeda", "Syiling", "Condongkan untuk bergerak",
    "Ambil kuasa tambahan!", "Jangan jatuh!", "Pemain 1", "Pemain 2", "Anda menang!", "Anda kalah!", "Seri!",
    "Giliran anda", "Main lagi", "Cara bermain", "Ketik zombi sebelum|mereka sampai ke bawah!",
    "Jangan sekali-kali ketik yang|berlingkaran emas!", "Main", "Sambung", "Teruskan?", "Tonton video|untuk terus bermain",
    "Ya", "Tidak", "Video tidak dapat dimainkan.|Cuba lagi atau pilih Tidak.", "Jangan biarkan pisang|sampai ke tepi!",
    "Ketik untuk membaling|apabila ia menghala ke monyet", "Pisang",
]
T["Vijetnamski"] = [
    "Trò chơi nhỏ", "Đang tải...", "Chạm để bơi lên|và né gai!", "Chạm để chơi", "Coi chừng!",
    "Chạm bên trái hoặc bên phải|để người chạy đó nhảy!", "Cố trụ càng lâu càng tốt!", "Nhảy từ bệ này|sang bệ khác!", "Đừng chạm vào gai!",
    "Điểm", "Cao nhất", "Kết thúc", "Tạm dừng", "Xu", "Nghiêng để di chuyển", "Nhặt vật phẩm tăng sức mạnh!",
    "Đừng rơi!", "Người chơi 1", "Người chơi 2", "Bạn thắng!", "Bạn thua!", "Hòa!", "Lượt của bạn", "Chơi lại",
    "Cách chơi", "Chạm vào thây ma trước khi|chúng xuống tới đáy!", "Đừng bao giờ chạm vào con|có vầng hào quang vàng!",
    "Chơi", "Tiếp tục", "Tiếp tục?", "Xem video|để chơi tiếp", "Có", "Không",
    "Không phát được video.|Hãy thử lại hoặc chọn Không.", "Đừng để chuối|chạm tới mép!", "Chạm để ném|khi nó nhắm vào chú khỉ",
    "Chuối",
]
T["Turski"] = [
    "Mini oyunlar", "Yükleniyor...", "Yüzmek için dokun|ve dikenlerden kaç!", "Oynamak için dokun", "Dikkat!",
    "O koşucunun zıplaması için|sola ya da sağa dokun!", "Olabildiğince uzun dayan!", "Platformdan|platforma zıpla!",
    "Dikenlere dokunma!", "Puan", "En iyi", "Oyun bitti", "Duraklatıldı", "Altın", "Hareket için eğ",
    "Güçlendiricileri kap!", "Düşme!", "Oyuncu 1", "Oyuncu 2", "Kazandın!", "Kaybettin!", "Berabere!", "Sıra sende",
    "Tekrar oyna", "Nasıl oynanır", "Zombiler aşağı inmeden|onlara dokun!", "Altın haleli olana|asla dokunma!",
    "Oyna", "Devam", "Devam edilsin mi?", "Oynamaya devam etmek için|bir video izle", "Evet", "Hayır",
    "Video oynatılamadı.|Tekrar dene ya da Hayır'ı seç.", "Muzların kenara|ulaşmasına izin verme!",
    "Bir maymuna nişan aldığında|atmak için dokun", "Muzlar",
]
T["Srpski"] = [
    "Mini igrice", "Učitavanje...", "Dodirni da plivaš|i izbegni bodlje!", "Dodirni za igru", "Pazi!",
    "Dodirni levo ili desno|da taj trkač skoči!", "Izdrži što duže možeš!", "Skači s platforme|na platformu!",
    "Ne diraj bodlje!", "Poeni", "Rekord", "Kraj igre", "Pauza", "Novčići", "Nagni telefon za kretanje",
    "Pokupi pojačanja!", "Ne padni!", "Igrač 1", "Igrač 2", "Pobeda!", "Poraz!", "Nerešeno!", "Ti si na potezu",
    "Igraj ponovo", "Kako se igra", "Dodirni zombije pre|nego što stignu dole!", "Nikad ne diraj onog|sa zlatnim oreolom!",
    "Igraj", "Nastavi", "Nastaviti?", "Pogledaj video|da nastaviš igru", "Da", "Ne",
    "Video nije mogao da se pusti.|Pokušaj ponovo ili izaberi Ne.", "Ne daj bananama|da stignu do ivice!",
    "Dodirni za bacanje|kad nišani u majmuna", "Banane",
]
T["Hrvatski"] = [
    "Mini igre", "Učitavanje...", "Dodirni za plivanje|i izbjegni bodlje!", "Dodirni za igru", "Pazi!",
    "Dodirni lijevo ili desno|da taj trkač skoči!", "Izdrži što dulje možeš!", "Skači s platforme|na platformu!",
    "Ne diraj bodlje!", "Bodovi", "Rekord", "Kraj igre", "Pauza", "Kovanice", "Nagni za kretanje",
    "Skupi pojačanja!", "Ne padni!", "Igrač 1", "Igrač 2", "Pobjeda!", "Poraz!", "Neriješeno!", "Ti si na redu",
    "Igraj ponovno", "Kako se igra", "Dodirni zombije prije|nego što stignu dolje!", "Nikad ne diraj onoga|sa zlatnom aureolom!",
    "Igraj", "Nastavi", "Nastaviti?", "Pogledaj video|za nastavak igre", "Da", "Ne",
    "Video se nije mogao pokrenuti.|Pokušaj ponovno ili odaberi Ne.", "Ne daj bananama|da stignu do ruba!",
    "Dodirni za bacanje|kad nišani u majmuna", "Banane",
]
T["Japanski"] = [
    "ミニゲーム", "読み込み中...", "タップで泳いで|トゲをよけよう！", "タップでスタート", "気をつけて！",
    "左か右をタップして|ランナーをジャンプさせよう！", "できるだけ長く逃げきろう！", "足場から足場へ|ジャンプしよう！",
    "トゲにさわらないで！", "スコア", "ベスト", "ゲームオーバー", "一時停止", "コイン", "かたむけて移動",
    "パワーアップをゲット！", "落ちないで！", "プレイヤー1", "プレイヤー2", "勝ち！", "負け！", "引き分け！",
    "あなたの番", "もう一度", "遊び方", "下に着く前に|ゾンビをタップ！", "金色の輪がある子は|タップしないで！",
    "プレイ", "再開", "続ける？", "動画を見て|プレイを続けよう", "はい", "いいえ",
    "動画を再生できませんでした。|もう一度試すか「いいえ」を選んでね。", "バナナを|はしに届かせないで！",
    "サルをねらったら|タップして投げよう", "バナナ",
]
T["Kineski"] = [
    "小游戏", "加载中...", "点击游动|躲开尖刺！", "点击开始", "小心！", "点击左边或右边|让那边的跑者跳起来！",
    "坚持得越久越好！", "从一个平台|跳到另一个平台！", "别碰尖刺！", "得分", "最高分", "游戏结束", "已暂停",
    "金币", "倾斜手机来移动", "抓住道具！", "别掉下去！", "玩家1", "玩家2", "你赢了！", "你输了！", "平局！",
    "轮到你了", "再玩一次", "玩法", "在僵尸走到底部前|点击它们！", "千万别点|带金色光环的那个！", "开始",
    "继续", "继续吗？", "看一段视频|继续游戏", "是", "否", "视频无法播放。|请重试或选择否。",
    "别让香蕉|碰到边缘！", "瞄准猴子时|点击投掷", "香蕉",
]
T["Koreanski"] = [
    "미니 게임", "불러오는 중...", "탭해서 헤엄치고|가시를 피하세요!", "탭해서 시작", "조심해요!",
    "왼쪽이나 오른쪽을 탭해서|그쪽 주자를 점프시키세요!", "최대한 오래 버티세요!", "발판에서 발판으로|점프하세요!",
    "가시를 만지지 마세요!", "점수", "최고 기록", "게임 오버", "일시 정지", "코인", "기울여서 이동",
    "아이템을 잡으세요!", "떨어지지 마세요!", "플레이어 1", "플레이어 2", "이겼어요!", "졌어요!", "무승부!",
    "당신 차례", "다시 하기", "게임 방법", "좀비가 바닥에 닿기 전에|탭하세요!", "금빛 후광이 있는 좀비는|절대 탭하지 마세요!",
    "시작", "계속", "계속할까요?", "영상을 보고|계속 플레이하세요", "예", "아니요",
    "영상을 재생할 수 없어요.|다시 시도하거나 아니요를 고르세요.", "바나나가|가장자리에 닿지 않게 하세요!",
    "원숭이를 겨눌 때|탭해서 던지세요", "바나나",
]
T["Madjarski"] = [
    "Minijátékok", "Betöltés...", "Koppints az úszáshoz,|és kerüld ki a tüskéket!", "Koppints a játékhoz", "Vigyázz!",
    "Koppints balra vagy jobbra,|hogy az a futó ugorjon!", "Tarts ki, ameddig csak tudsz!", "Ugorj platformról|platformra!",
    "Ne érj a tüskékhez!", "Pont", "Rekord", "Vége a játéknak", "Szünet", "Érmék", "Döntsd a mozgáshoz",
    "Kapd el a bónuszokat!", "Ne ess le!", "1. játékos", "2. játékos", "Nyertél!", "Vesztettél!", "Döntetlen!",
    "Te jössz", "Új játék", "Játékszabály", "Koppints a zombikra,|mielőtt leérnek!", "Soha ne koppints arra,|akinek arany glóriája van!",
    "Játék", "Folytatás", "Folytatod?", "Nézz meg egy videót|a folytatáshoz", "Igen", "Nem",
    "A videót nem sikerült lejátszani.|Próbáld újra, vagy válaszd a Nemet.", "Ne hagyd, hogy a banánok|elérjék a szélét!",
    "Koppints a dobáshoz,|amikor majomra céloz", "Banánok",
]
T["Norveski"] = [
    "Minispill", "Laster...", "Trykk for å svømme|og unngå piggene!", "Trykk for å spille", "Pass på!",
    "Trykk til venstre eller høyre|for å få løperen til å hoppe!", "Hold ut så lenge du kan!", "Hopp fra plattform|til plattform!",
    "Ikke rør piggene!", "Poeng", "Rekord", "Spillet er over", "Pause", "Mynter", "Vipp for å bevege deg",
    "Ta ekstrakreftene!", "Ikke fall!", "Spiller 1", "Spiller 2", "Du vant!", "Du tapte!", "Uavgjort!", "Din tur",
    "Spill igjen", "Slik spiller du", "Trykk på zombiene før|de når bunnen!", "Trykk aldri på den med|den gylne glorien!",
    "Spill", "Fortsett", "Fortsette?", "Se en video|for å spille videre", "Ja", "Nei",
    "Videoen kunne ikke spilles av.|Prøv igjen eller velg Nei.", "Ikke la bananene|nå kanten!",
    "Trykk for å kaste|når den sikter på en ape", "Bananer",
]
T["Svedski"] = [
    "Minispel", "Laddar...", "Tryck för att simma|och undvik taggarna!", "Tryck för att spela", "Se upp!",
    "Tryck till vänster eller höger|så hoppar löparen!", "Håll ut så länge du kan!", "Hoppa från plattform|till plattform!",
    "Rör inte taggarna!", "Poäng", "Rekord", "Spelet är slut", "Paus", "Mynt", "Luta för att röra dig",
    "Ta kraftföremålen!", "Ramla inte!", "Spelare 1", "Spelare 2", "Du vann!", "Du förlorade!", "Oavgjort!", "Din tur",
    "Spela igen", "Så spelar du", "Tryck på zombierna innan|de når botten!", "Tryck aldrig på den med|den gyllene glorian!",
    "Spela", "Fortsätt", "Fortsätta?", "Titta på en video|för att spela vidare", "Ja", "Nej",
    "Videon kunde inte spelas upp.|Försök igen eller välj Nej.", "Låt inte bananerna|nå kanten!",
    "Tryck för att kasta|när den siktar på en apa", "Bananer",
]
T["Rumunski"] = [
    "Minijocuri", "Se încarcă...", "Atinge ca să înoți|și ferește-te de țepi!", "Atinge ca să joci", "Atenție!",
    "Atinge stânga sau dreapta|ca acel alergător să sară!", "Rezistă cât poți de mult!", "Sari de pe o platformă|pe alta!",
    "Nu atinge țepii!", "Scor", "Record", "Joc terminat", "Pauză", "Monede", "Înclină ca să te miști",
    "Prinde bonusurile!", "Nu cădea!", "Jucătorul 1", "Jucătorul 2", "Ai câștigat!", "Ai pierdut!", "Egalitate!",
    "E rândul tău", "Joacă din nou", "Cum se joacă", "Atinge zombii înainte|să ajungă jos!",
    "Nu-l atinge niciodată pe cel|cu aureola aurie!", "Joacă", "Continuă", "Continui?", "Urmărește un video|ca să joci mai departe",
    "Da", "Nu", "Videoclipul nu a putut fi redat.|Încearcă din nou sau alege Nu.", "Nu lăsa bananele|să ajungă la margine!",
    "Atinge ca să arunci|când țintește o maimuță", "Banane",
]
T["Ceski"] = [
    "Minihry", "Načítání...", "Ťukni a plav|a vyhni se bodlinám!", "Ťukni a hraj", "Pozor!",
    "Ťukni vlevo nebo vpravo,|ať ten běžec skočí!", "Vydrž co nejdéle!", "Skákej z plošiny|na plošinu!", "Nedotýkej se bodlin!",
    "Skóre", "Rekord", "Konec hry", "Pauza", "Mince", "Nakloň pro pohyb", "Seber bonusy!", "Nespadni!",
    "Hráč 1", "Hráč 2", "Vyhrál jsi!", "Prohrál jsi!", "Remíza!", "Jsi na tahu", "Hrát znovu", "Jak hrát",
    "Ťukni na zombie, než|dojdou dolů!", "Nikdy neťukej na toho|se zlatou svatozáří!", "Hrát", "Pokračovat",
    "Pokračovat?", "Podívej se na video|a hraj dál", "Ano", "Ne", "Video se nepodařilo přehrát.|Zkus to znovu nebo zvol Ne.",
    "Nenech banány|dojít k okraji!", "Ťukni a hoď,|když míří na opici", "Banány",
]
T["Slovacki"] = [
    "Minihry", "Načítava sa...", "Ťukni a plávaj|a vyhni sa pichliačom!", "Ťukni a hraj", "Pozor!",
    "Ťukni vľavo alebo vpravo,|nech ten bežec skočí!", "Vydrž čo najdlhšie!", "Skáč z plošiny|na plošinu!", "Nedotýkaj sa pichliačov!",
    "Skóre", "Rekord", "Koniec hry", "Pauza", "Mince", "Nakloň na pohyb", "Zober bonusy!", "Nespadni!",
    "Hráč 1", "Hráč 2", "Vyhral si!", "Prehral si!", "Remíza!", "Si na ťahu", "Hrať znova", "Ako hrať",
    "Ťukni na zombie, kým|neprídu dole!", "Nikdy neťukaj na toho|so zlatou svätožiarou!", "Hrať", "Pokračovať",
    "Pokračovať?", "Pozri si video|a hraj ďalej", "Áno", "Nie", "Video sa nepodarilo prehrať.|Skús to znova alebo zvoľ Nie.",
    "Nenechaj banány|dostať sa k okraju!", "Ťukni a hoď,|keď mieri na opicu", "Banány",
]

LANGUAGES = [
    "Engleski", "Francuski", "Spanski", "Nemacki", "Portugalski", "Ruski", "Holandski",
    "Italijanski", "Arapski", "Danski", "Poljski", "Tajlandski", "Indonezanski", "Malezijski",
    "Vijetnamski", "Turski", "Srpski", "Hrvatski", "Japanski", "Kineski", "Koreanski",
    "Madjarski", "Norveski", "Svedski", "Rumunski", "Ceski", "Slovacki",
]


def main():
    bad = [f"{l}: {len(T.get(l, []))} entries, {len(PURPOSE)} wanted" for l in LANGUAGES
           if len(T.get(l, [])) != len(PURPOSE) or not all(t.strip() for t in T[l])]
    if bad:
        sys.exit("\n".join(bad))
    os.makedirs(OUT, exist_ok=True)
    for lang in LANGUAGES:
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<MiniIgrice>"]
        for i, text in enumerate(T[lang]):
            lines.append(f'  <text scale="{SCALES.get(i, 1)}">{escape(text.replace("|", chr(10)))}</text>')
        lines.append("</MiniIgrice>")
        path = os.path.join(OUT, lang + ".xml")
        fd, tmp = tempfile.mkstemp(dir=OUT, suffix=".tmp")
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        os.replace(tmp, path)
    print(f"wrote {len(LANGUAGES)} files to {OUT}")


if __name__ == "__main__":
    main()
