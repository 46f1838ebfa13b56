-- The sample video collection that the program opens when it is first started.
CREATE TABLE rux (
    Title ALPHA TEXT(40),
    Director ALPHA TEXT(40),
    Category ALPHA TEXT(20),
    Format ALPHA TEXT(10),
    Publisher ALPHA TEXT(25),
    Code ALPHA TEXT(20),
    Language ALPHA TEXT(20),
    Borrowed LOGICAL,
    Lent LOGICAL,
    Date DATE,
    Name ALPHA TEXT(40),
    Tracks AUTOINC,
    Notes MEMO TEXT(240)
);

INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('The Lighthouse Keeper''s Daughter', 'Margaret Ellery', 'Drama', 'DVD', 'Miramax Films', 'V-0001', 'English', 0, 0, NULL, NULL, 1, 'Quiet coastal drama; the widescreen edition with the director''s commentary.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Midnight on Calder Street', 'Thomas Wrenfield', 'Crime', 'VHS', 'Warner Bros.', 'V-0002', 'English', 0, 1, '1999-03-14', 'Peter Hollis', 2, 'Recorded off-air, adverts cut out. Tape is getting worn near the end.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Cowboys of the Red Mesa', 'Harlan J. Pruitt', 'Western', 'DVD', 'MGM/UA', 'V-0003', 'English', 0, 0, NULL, NULL, 3, 'Classic matinee western, restored print.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Le Jardin d''Hiver', 'Claire Montfaucon', 'Drama', 'DVD', 'Gaumont', 'V-0004', 'French', 0, 0, NULL, NULL, 4, 'English subtitles. Won a prize at a festival in the year it came out.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Star Ferry to Kowloon', 'Michael Tan', 'Action', 'Video CD', 'Columbia TriStar', 'V-0005', 'Cantonese', 1, 0, '2001-07-02', 'Andy Leung', 5, 'Borrowed from Andy; give it back before the summer.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('The Clockwork Orchard', 'Imogen Spalding', 'Fantasy', 'DVD', 'Walt Disney Pictures', 'V-0006', 'English', 0, 0, NULL, NULL, 6, 'Two-disc special edition with a making-of feature.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Ice Road North', 'Gunnar Lindqvist', 'Documentary', 'DVD', 'BBC Worldwide', 'V-0007', 'Swedish', 0, 0, NULL, NULL, 7, NULL);
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Laughing All the Way', 'Dennis O''Rourke', 'Comedy', 'VHS', 'Paramount Pictures', 'V-0008', 'English', 0, 0, NULL, NULL, 8, 'Christmas comedy the children watch every December.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Orbit of Silence', 'Ravi Chandrasekar', 'Science Fiction', 'Blu-ray', '20th Century Fox', 'V-0009', 'English', 0, 1, '2009-11-21', 'Sandra Kowalski', 9, 'Lent with the sequel; check both boxes come back.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Orbit of Silence II', 'Ravi Chandrasekar', 'Science Fiction', 'Blu-ray', '20th Century Fox', 'V-0010', 'English', 0, 1, '2009-11-21', 'Sandra Kowalski', 10, NULL);
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Die Stille Stadt', 'Heinrich Adler', 'Thriller', 'DVD', 'Studio Canal', 'V-0011', 'German', 0, 0, NULL, NULL, 11, 'Region 2 disc; plays on the new player only.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('A Song for Magdalena', 'Lucia Ferrante', 'Musical', 'Laserdisc', 'Columbia TriStar', 'V-0012', 'Italian', 0, 0, NULL, NULL, 12, 'Side B has a small scratch at the second song.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('The Tin Soldier''s March', 'Patricia Holloway', 'Animation', 'VHS', 'Walt Disney Pictures', 'V-0013', 'English', 0, 0, NULL, NULL, 13, 'Original clamshell case.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Fields of Ypres', 'Sir Alan Whitcombe', 'War', 'DVD', 'Channel 4 Video', 'V-0014', 'English', 0, 0, NULL, NULL, 14, 'Four-part television series on two discs.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('The Hollow at Blackmere', 'Simon Greaves', 'Horror', 'VHS', 'Entertainment in Video', 'V-0015', 'English', 0, 0, NULL, NULL, 15, NULL);
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Summer in Alentejo', 'Joao Cardoso', 'Romance', 'DVD', 'Artificial Eye', 'V-0016', 'Portuguese', 0, 0, NULL, NULL, 16, 'Subtitled. Lovely photography of the plains.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Rivers of the Andes', 'Elena Vasquez', 'Travel', 'DVD', 'BBC Worldwide', 'V-0017', 'Spanish', 0, 0, NULL, NULL, 17, 'Narrated in Spanish with an English track.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Kaze no Tabi', 'Kenji Moriyama', 'Animation', 'DVD', 'Tartan Video', 'V-0018', 'Japanese', 1, 0, '2004-05-09', 'Yuki''s brother', 18, 'Fan favourite. Only borrowed, not ours.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Final Whistle', 'Gareth Pryce', 'Sports', 'VHS', 'PolyGram Video', 'V-0019', 'English', 0, 0, NULL, NULL, 19, 'Cup final highlights of the season.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('The Glass Quartet', 'Anneke de Vries', 'Concert', 'DVD', 'Criterion Collection', 'V-0020', 'Dutch', 0, 0, NULL, NULL, 20, 'Live recording of the string quartet at the old church.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Paper Boats', 'Noel Fitzgerald', 'Family', 'DVD', 'Touchstone Pictures', 'V-0021', 'English', 0, NULL, NULL, NULL, 21, NULL);
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Night Shift at St. Agnes', 'Deborah Klein', 'Television Series', 'DVD', 'Channel 4 Video', 'V-0022', 'English', 0, 0, NULL, NULL, 22, 'Series one, six episodes, box set.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Harbour Lights', 'Thomas Wrenfield', 'Crime', 'DVD', 'Warner Bros.', 'V-0023', 'English', 0, 0, NULL, NULL, 23, 'Same director as Midnight on Calder Street.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('The Long Winter Road', 'Olaf Brekke', 'Drama', 'DVD', 'Lionsgate', 'V-0024', 'Norwegian', 0, 0, NULL, NULL, 24, NULL);
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Untitled home video', NULL, 'Family', 'Hi8', NULL, 'V-0025', NULL, 0, 0, NULL, NULL, 25, 'Birthday party and the trip to the coast. Copy to DVD one day.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Guns at Dawn', 'Harlan J. Pruitt', 'Western', 'VHS', 'Orion Pictures', NULL, 'English', 0, 0, NULL, NULL, 26, NULL);
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('The Merchant of Prague', 'Jan Novotny', 'Drama', 'DVD', 'Artificial Eye', 'V-0027', 'Czech', 0, 1, '2012-02-18', 'Hannah O''Brien', 27, 'Hannah wanted to show it to her book group.');
INSERT INTO rux (Title, Director, Category, Format, Publisher, Code, Language, Borrowed, Lent, Date, Name, Tracks, Notes)
    VALUES ('Dancing in Madras', 'Priya Raman', 'Musical', 'DVD', 'Entertainment in Video', 'V-0028', 'Hindi', 0, 0, NULL, NULL, 28, 'Three hours long with an interval.');
