// The independent side of the save-format check: the runtime's own binary
// formatter reads what the game wrote and writes a record for the game to read.
//
//   PlayerDataInterop write FILE     a record with non-default values, written by the formatter
//   PlayerDataInterop read FILE      every member of the record in FILE: name, type, value
//   PlayerDataInterop print-sample   the members of the record that "write" writes
//   PlayerDataInterop sample-prefs   the preferences the game must hold after loading that record
//
// Member lines are "name<TAB>type<TAB>value"; preference lines follow the game's
// dump-prefs form ("key<TAB>int|float|string<TAB>value"), or "key<TAB>absent".
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class SaveGame
{
    [Serializable]
    public class PlayerData
    {
        public string DeviceID;
        public string vremeFajla;
        public int sesija;
        public float ukupnoVremeUApplikaciji;
        public int br_xp;
        public int lvl_igraca;
        public int brojKoina;
        public int coinsCount;
        public string jezik;
        public int setovan_indeks_jezik_a;
        public int language_eclipse;
        public int langIndex;
        public bool LeftToSleep;
        public int soundOn;
        public int NotificationOn;
        public int widgetOn;
        public bool TutorialShown;
        public int characterSize;
        public int brojacInvajtova;
        public int zapratioVK;
        public int subscribovaoYouTube;
        public int lajkovao;
        public int lajkovao_2;
        public int shareovao;
        public int tvitovao;
        public int zapratio;
        public int inviteovao;
        public int subscribeovao;
        public int EnergyLiving;
        public int EnergyKitchen;
        public int EnergyBathroom;
        public int EnergyBedroom;
        public int EnergyCleanness;
        public int EnergyHealth;
        public bool razboleosenekad;
        public bool NotifDijalogPrikazan;
        public bool PrikazaoMic;
        public int ScoreZaSmash;
        public int SkorZaFlappy;
        public int ScoreZaSpikes;
        public int SkorZaSnake;
        public int ScoreZaWatchOut;
        public int ScoreZaJump;
        public int ScoreZaCatchtheFood;
        public int DentistSceneEnterNumber;
        public int activateBrushHand;
        public int activateGreenThingHand;
        public int activateDrillHand;
        public int activateSuctionHand;
        public int[] kolicinaNamirnicaPotions = new int[4];
        public int[] progresiAchievementa = new int[50];
        public int defaultna_vrednost = -987654321;
        public int livingActive0;
        public int livingActive1;
        public int livingActive2;
        public int livingActive3;
        public int livingActive4;
        public bool[] LivingSeen0 = new bool[5];
        public bool[] LivingSeen1 = new bool[5];
        public bool[] LivingSeen2 = new bool[20];
        public bool[] LivingSeen3 = new bool[20];
        public bool[] LivingSeen4 = new bool[20];
        public bool[] boughtLiving0 = new bool[5];
        public bool[] boughtLiving1 = new bool[5];
        public bool[] boughtLiving2 = new bool[20];
        public bool[] boughtLiving3 = new bool[20];
        public bool[] boughtLiving4 = new bool[20];
        public int[] colorActiveLivingC2E = new int[20];
        public int kitchenActive0;
        public int kitchenActive1;
        public int kitchenActive2;
        public int kitchenActive3;
        public int kitchenActive4;
        public int kitchenActive5;
        public bool[] KitchenSeen0 = new bool[10];
        public bool[] KitchenSeen1 = new bool[10];
        public bool[] KitchenSeen2 = new bool[20];
        public bool[] KitchenSeen3 = new bool[20];
        public bool[] KitchenSeen4 = new bool[20];
        public bool[] KitchenSeen5 = new bool[10];
        public bool[] boughtKitchen0 = new bool[10];
        public bool[] boughtKitchen1 = new bool[10];
        public bool[] boughtKitchen2 = new bool[20];
        public bool[] boughtKitchen3 = new bool[20];
        public bool[] boughtKitchen4 = new bool[20];
        public bool[] boughtKitchen5 = new bool[10];
        public int bathActive0;
        public int bathActive1;
        public int bathActive2;
        public int bathActive3;
        public int bathActive4;
        public bool[] BathroomSeen0 = new bool[10];
        public bool[] BathroomSeen1 = new bool[10];
        public bool[] BathroomSeen2 = new bool[4];
        public bool[] BathroomSeen3 = new bool[20];
        public bool[] BathroomSeen4 = new bool[20];
        public bool[] boughtBathroom0 = new bool[10];
        public bool[] boughtBathroom1 = new bool[10];
        public bool[] boughtBathroom2 = new bool[4];
        public bool[] boughtBathroom3 = new bool[20];
        public bool[] boughtBathroom4 = new bool[20];
        public int[] colorActiveBathC2E = new int[4];
        public int bedroomActive0;
        public int bedroomActive1;
        public int bedroomActive2;
        public int bedroomActive3;
        public int bedroomActive4;
        public int bedroomActive5;
        public bool[] BedroomSeen0 = new bool[10];
        public bool[] BedroomSeen1 = new bool[10];
        public bool[] BedroomSeen2 = new bool[10];
        public bool[] BedroomSeen3 = new bool[20];
        public bool[] BedroomSeen4 = new bool[20];
        public bool[] BedroomSeen5 = new bool[20];
        public bool[] boughtBedroom0 = new bool[10];
        public bool[] boughtBedroom1 = new bool[10];
        public bool[] boughtBedroom2 = new bool[10];
        public bool[] boughtBedroom3 = new bool[20];
        public bool[] boughtBedroom4 = new bool[20];
        public bool[] boughtBedroom5 = new bool[20];
        public int costumeSelected;
        public int characterActive0;
        public int characterActive1;
        public int characterActive2;
        public int characterActive3;
        public int characterActive4;
        public int characterActive5;
        public bool[] characterSeen0 = new bool[28];
        public bool[] characterSeen1 = new bool[31];
        public bool[] characterSeen2 = new bool[17];
        public bool[] characterSeen3 = new bool[49];
        public bool[] characterSeen4 = new bool[15];
        public bool[] characterSeen5 = new bool[1];
        public bool[] boughtCharacter0 = new bool[28];
        public bool[] boughtCharacter1 = new bool[31];
        public bool[] boughtCharacter2 = new bool[17];
        public bool[] boughtCharacter3 = new bool[49];
        public bool[] boughtCharacter4 = new bool[15];
        public bool[] boughtCharacter5 = new bool[1];
        public int[] colorActiveCharacterC0E = new int[28];
        public int[] colorActiveCharacterC1E = new int[31];
        public int[] colorActiveCharacterC2E = new int[17];
        public int[] colorActiveCharacterC3E = new int[49];
        public int[] colorActiveCharacterC4E = new int[15];
        public int[] colorActiveCharacterC5E = new int[1];
    }
}

// The game's library has its own name; the record's class is all that matters.
class AnyLibrary : SerializationBinder
{
    public string Library;

    public override Type BindToType(string assemblyName, string typeName)
    {
        Library = assemblyName;
        if (typeName == "SaveGame+PlayerData") return typeof(SaveGame.PlayerData);
        throw new SerializationException("the stream holds a " + typeName + ", not SaveGame+PlayerData");
    }
}

static class Interop
{
    static readonly int[] Living = { 5, 5, 20, 20, 20 };
    static readonly int[] Kitchen = { 10, 10, 20, 20, 20, 10 };
    static readonly int[] Bathroom = { 10, 10, 4, 20, 20 };
    static readonly int[] Bedroom = { 10, 10, 10, 20, 20, 20 };
    static readonly int[] Wardrobe = { 28, 31, 17, 49, 15, 1 };

    static FieldInfo Field(string name)
    {
        FieldInfo f = typeof(SaveGame.PlayerData).GetField(name);
        if (f == null) throw new ArgumentException("no member " + name);
        return f;
    }

    static void Set(SaveGame.PlayerData d, string name, object value) { Field(name).SetValue(d, value); }

    static bool[] Marks(int length, int seed)
    {
        var a = new bool[length];
        for (int i = 0; i < length; i++) a[i] = (i * 7 + seed) % 3 == 0;
        return a;
    }

    static int[] Colours(int length, int seed)
    {
        var a = new int[length];
        for (int i = 0; i < length; i++) a[i] = (i + seed) % 6;
        return a;
    }

    // Every member away from its default and inside the limits the game keeps.
    static SaveGame.PlayerData Sample()
    {
        var d = new SaveGame.PlayerData();
        d.DeviceID = "Interop device \u00dc\u00f1\u00ef \u2713";
        d.vremeFajla = "-8585211033854775808";
        d.sesija = 3;
        d.ukupnoVremeUApplikaciji = 3725.5f;
        d.br_xp = 12345;
        d.lvl_igraca = 42;
        d.brojKoina = 77;
        d.coinsCount = 98765;
        d.jezik = "Srpski";
        d.setovan_indeks_jezik_a = 5;
        d.language_eclipse = 1;
        d.langIndex = 7;
        d.LeftToSleep = true;
        d.soundOn = 0;
        d.NotificationOn = 0;
        d.widgetOn = 1;
        d.TutorialShown = true;
        d.characterSize = 4;
        d.brojacInvajtova = 9;
        d.zapratioVK = 1;
        d.subscribovaoYouTube = 1;
        d.lajkovao = 1;
        d.lajkovao_2 = 2;
        d.shareovao = 1;
        d.tvitovao = 3;
        d.zapratio = 1;
        d.inviteovao = 4;
        d.subscribeovao = 1;
        d.EnergyLiving = 61;
        d.EnergyKitchen = 72;
        d.EnergyBathroom = 23;
        d.EnergyBedroom = 94;
        d.EnergyCleanness = 41;
        d.EnergyHealth = 88;
        d.razboleosenekad = true;
        d.NotifDijalogPrikazan = true;
        d.PrikazaoMic = false;
        d.ScoreZaSmash = 1001;
        d.SkorZaFlappy = 1002;
        d.ScoreZaSpikes = 1003;
        d.SkorZaSnake = 1004;
        d.ScoreZaWatchOut = 1005;
        d.ScoreZaJump = 1006;
        d.ScoreZaCatchtheFood = 1007;
        d.DentistSceneEnterNumber = 6;
        d.activateBrushHand = 1;
        d.activateGreenThingHand = 0;
        d.activateDrillHand = 1;
        d.activateSuctionHand = 1;
        d.kolicinaNamirnicaPotions = new int[] { 2, 0, 5, 1 };
        for (int i = 0; i < 50; i++) d.progresiAchievementa[i] = (i * 3) % 17;
        for (int k = 0; k < 5; k++) Set(d, "livingActive" + k, k + 1);
        for (int k = 0; k < 5; k++) Set(d, "LivingSeen" + k, Marks(Living[k], k));
        for (int k = 0; k < 5; k++) Set(d, "boughtLiving" + k, Marks(Living[k], k + 1));
        d.colorActiveLivingC2E = Colours(20, 1);
        for (int k = 0; k < 6; k++) Set(d, "kitchenActive" + k, k + 2);
        for (int k = 0; k < 6; k++) Set(d, "KitchenSeen" + k, Marks(Kitchen[k], k + 2));
        for (int k = 0; k < 6; k++) Set(d, "boughtKitchen" + k, Marks(Kitchen[k], k));
        for (int k = 0; k < 5; k++) Set(d, "bathActive" + k, k + 3);
        for (int k = 0; k < 5; k++) Set(d, "BathroomSeen" + k, Marks(Bathroom[k], k + 1));
        for (int k = 0; k < 5; k++) Set(d, "boughtBathroom" + k, Marks(Bathroom[k], k + 2));
        d.colorActiveBathC2E = Colours(4, 2);
        for (int k = 0; k < 6; k++) Set(d, "bedroomActive" + k, k + 4);
        for (int k = 0; k < 6; k++) Set(d, "BedroomSeen" + k, Marks(Bedroom[k], k));
        for (int k = 0; k < 6; k++) Set(d, "boughtBedroom" + k, Marks(Bedroom[k], k + 1));
        d.costumeSelected = 1;
        for (int k = 0; k < 6; k++) Set(d, "characterActive" + k, k + 5);
        for (int k = 0; k < 6; k++) Set(d, "characterSeen" + k, Marks(Wardrobe[k], k + 2));
        for (int k = 0; k < 6; k++) Set(d, "boughtCharacter" + k, Marks(Wardrobe[k], k));
        for (int k = 0; k < 6; k++) Set(d, "colorActiveCharacterC" + k + "E", Colours(Wardrobe[k], k + 3));
        return d;
    }

    static string TypeName(Type t)
    {
        if (t == typeof(string)) return "string";
        if (t == typeof(int)) return "int";
        if (t == typeof(float)) return "float";
        if (t == typeof(bool)) return "bool";
        if (t == typeof(int[])) return "int[]";
        if (t == typeof(bool[])) return "bool[]";
        return t.FullName;
    }

    static string Quote(string s)
    {
        var b = new StringBuilder("\"");
        foreach (char c in s)
        {
            if (c == '\\' || c == '"') b.Append('\\').Append(c);
            else if (c == '\t') b.Append("\\t");
            else if (c == '\n') b.Append("\\n");
            else if (c == '\r') b.Append("\\r");
            else b.Append(c);
        }
        return b.Append('"').ToString();
    }

    static string Show(object v)
    {
        if (v == null) return "null";
        if (v is string) return Quote((string)v);
        if (v is int) return ((int)v).ToString(CultureInfo.InvariantCulture);
        if (v is float) return ((float)v).ToString("R", CultureInfo.InvariantCulture);
        if (v is bool) return (bool)v ? "true" : "false";
        var parts = new List<string>();
        foreach (object e in (Array)v) parts.Add(Show(e));
        return "[" + string.Join(",", parts.ToArray()) + "]";
    }

    static void Print(SaveGame.PlayerData d)
    {
        MemberInfo[] members = FormatterServices.GetSerializableMembers(typeof(SaveGame.PlayerData));
        foreach (MemberInfo m in members)
        {
            var f = (FieldInfo)m;
            Console.WriteLine(f.Name + "\t" + TypeName(f.FieldType) + "\t" + Show(f.GetValue(d)));
        }
    }

    static string IntArray(int[] values)
    {
        var bytes = new List<byte> { 1 };
        foreach (int v in values)
            for (int i = 0; i < 4; i++) bytes.Add((byte)((uint)v >> (8 * i)));
        return Convert.ToBase64String(bytes.ToArray());
    }

    static string BoolArray(bool[] values)
    {
        var bytes = new byte[5 + (values.Length + 7) / 8];
        bytes[0] = 2;
        for (int i = 0; i < 4; i++) bytes[1 + i] = (byte)((uint)values.Length >> (8 * i));
        for (int i = 0; i < values.Length; i++)
            if (values[i]) bytes[5 + i / 8] |= (byte)(1 << (i % 8));
        return Convert.ToBase64String(bytes);
    }

    static void Pref(string key, string type, string value) { Console.WriteLine(key + "\t" + type + "\t" + value); }
    static void Int(string key, int v) { Pref(key, "int", v.ToString(CultureInfo.InvariantCulture)); }
    static void Mark(string key, bool on)
    {
        if (on) Pref(key, "string", "aaa");
        else Console.WriteLine(key + "\tabsent");
    }

    // Where each member lives in the game's preferences.
    static void SamplePrefs()
    {
        SaveGame.PlayerData d = Sample();
        Pref("PrviPut", "string", "aaa");
        Pref("ukupnoVremeUApplikaciji", "float", d.ukupnoVremeUApplikaciji.ToString("R", CultureInfo.InvariantCulture));
        Int("Sesija", d.sesija);
        Int("experience", d.br_xp);
        Int("level", d.lvl_igraca);
        Int("brojKoina", d.brojKoina);
        Int("coinsCount", d.coinsCount);
        Pref("language", "string", d.jezik);
        Int("setovan_indeks_jezik_a", d.setovan_indeks_jezik_a);
        Int("language_eclipse", d.language_eclipse);
        Int("langIndex", d.langIndex);
        Int("LeftToSleep", d.LeftToSleep ? 1 : 0);
        Int("soundOn", d.soundOn);
        Int("NotificationOn", d.NotificationOn);
        Int("widgetOn", d.widgetOn);
        Mark("TutorialShown", d.TutorialShown);
        Int("characterSize", d.characterSize);
        foreach (string k in new[] { "brojacInvajtova", "zapratioVK", "subscribovaoYouTube", "lajkovao", "lajkovao_2",
                                     "shareovao", "tvitovao", "zapratio", "inviteovao", "subscribeovao",
                                     "EnergyLiving", "EnergyKitchen", "EnergyBathroom", "EnergyBedroom",
                                     "EnergyCleanness", "EnergyHealth", "DentistSceneEnterNumber", "activateBrushHand",
                                     "activateGreenThingHand", "activateDrillHand", "activateSuctionHand", "costumeSelected" })
            Int(k, (int)Field(k).GetValue(d));
        Mark("firstTimeSick", d.razboleosenekad);
        Mark("NotifDijalogPrikazan", d.NotifDijalogPrikazan);
        Mark("PrikazaoMic", d.PrikazaoMic);
        Int("Score", d.ScoreZaSmash);
        Int("HighScoreFlappy", d.SkorZaFlappy);
        Int("score", d.ScoreZaSpikes);
        Int("highscoreZmija", d.SkorZaSnake);
        Int("HighScoreWatch", d.ScoreZaWatchOut);
        Int("PoeniBroj", d.ScoreZaJump);
        Int("ScoreMajmuni", d.ScoreZaCatchtheFood);
        Pref("kolicinaNamirnicaPotions", "string", IntArray(d.kolicinaNamirnicaPotions));
        Pref("progresiAchievementa", "string", IntArray(d.progresiAchievementa));
        var groups = new[] {
            new { Ints = "livingActive", Seen = "LivingSeen", Bought = "boughtLiving", Sizes = Living },
            new { Ints = "kitchenActive", Seen = "KitchenSeen", Bought = "boughtKitchen", Sizes = Kitchen },
            new { Ints = "bathActive", Seen = "BathroomSeen", Bought = "boughtBathroom", Sizes = Bathroom },
            new { Ints = "bedroomActive", Seen = "BedroomSeen", Bought = "boughtBedroom", Sizes = Bedroom },
            new { Ints = "characterActive", Seen = "characterSeen", Bought = "boughtCharacter", Sizes = Wardrobe },
        };
        foreach (var g in groups)
            for (int k = 0; k < g.Sizes.Length; k++)
            {
                Int(g.Ints + k, (int)Field(g.Ints + k).GetValue(d));
                Pref(g.Seen + k, "string", BoolArray((bool[])Field(g.Seen + k).GetValue(d)));
                Pref(g.Bought + k, "string", BoolArray((bool[])Field(g.Bought + k).GetValue(d)));
            }
        var colours = new List<string> { "colorActiveLivingC2E", "colorActiveBathC2E" };
        for (int k = 0; k < 6; k++) colours.Add("colorActiveCharacterC" + k + "E");
        foreach (string c in colours)
        {
            var values = (int[])Field(c).GetValue(d);
            for (int i = 0; i < values.Length; i++) Int(c + i, values[i]);
        }
    }

    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "write")
            {
                using (var f = File.Create(args[1])) new BinaryFormatter().Serialize(f, Sample());
                return 0;
            }
            if (args.Length == 2 && args[0] == "read")
            {
                var binder = new AnyLibrary();
                var formatter = new BinaryFormatter { Binder = binder };
                object o;
                using (var f = File.OpenRead(args[1])) o = formatter.Deserialize(f);
                var d = o as SaveGame.PlayerData;
                if (d == null) throw new SerializationException("the stream's root is " + o.GetType().FullName);
                Console.WriteLine("# library\t" + binder.Library);
                Print(d);
                return 0;
            }
            if (args.Length == 1 && args[0] == "print-sample")
            {
                Print(Sample());
                return 0;
            }
            if (args.Length == 1 && args[0] == "sample-prefs")
            {
                SamplePrefs();
                return 0;
            }
            Console.Error.WriteLine("usage: PlayerDataInterop write FILE | read FILE | print-sample | sample-prefs");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("PlayerDataInterop: " + e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
